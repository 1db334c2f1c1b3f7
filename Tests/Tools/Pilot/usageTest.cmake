# Has PILOT answer --help with its usage alone, and a faulty command line with the fault and then the usage.
function(expect arguments status output errors)
    execute_process(COMMAND ${PILOT} ${arguments} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL status OR NOT out MATCHES "${output}" OR NOT err MATCHES "${errors}")
        message(FATAL_ERROR "pilot ${arguments} ended with ${result}, printing\n${out}and complaining\n${err}")
    endif()
endfunction()

set(usage "  pilot campaign \\[--seed N\\]\n.*  pilot shots FOLDER")
expect("--help" 0 "^Usage:\n${usage}" "^$")
expect("monkey;--help" 0 "^Usage:\n${usage}" "^$")
expect("campaign;--seed" 2 "^$" "^--seed needs a value.\n${usage}")
expect("" 2 "^$" "^The command is missing.\n${usage}")
