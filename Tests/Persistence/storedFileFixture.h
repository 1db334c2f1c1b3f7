// A game whose stored files a test can read and tamper with behind its back.
#pragma once

#include "Support/fullDisk.h"
#include "Support/secondNames.h"
#include "Support/testCore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <utility>
#include <vector>

namespace kelbrin::vorthane {

struct StoredFileFixture : testing::Test, TestCore {
    using Json = nlohmann::json;

    // Another copy of the game in the middle of its turn with the folder.
    struct AnotherCopysTurn {
        explicit AnotherCopysTurn(const std::filesystem::path& folder) : documents(folder) {}

        Documents documents;
        const Documents::Turn turn{documents, "general.json"};
    };

    const StageKey stage{"EASY", "LEVEL 01", "STAGE 01"};
    // Waits for another copy only as long as a test can spare.
    Documents impatientDocuments{engine.documents.folder(), std::chrono::milliseconds{50}};

    std::filesystem::path pathOf(const std::string& name) const { return engine.documents.folder() / name; }
    // As another program would put it there. A copy flushed earlier stays under its second name.
    void plant(const std::string& name, const std::string& text) const {
        const std::filesystem::path planted = pathOf(name + ".planted");
        std::ofstream(planted) << text;
        std::filesystem::rename(planted, pathOf(name));
    }
    // As a power cut before the first flush would leave the file: with no flushed copy that could stand for it.
    void removeSecondName(const std::string& name) const {
        std::filesystem::remove(pathOf(Documents::flushedNameOf(name)));
    }
    std::string textOf(const std::string& name) { return engine.documents.read(name).content; }
    Json jsonOf(const std::string& name) { return Json::parse(textOf(name)); }

    // Where something stands in a file, from its first byte to its last.
    using Bytes = std::pair<std::size_t, std::size_t>;
    static bool holds(Bytes bytes, std::size_t at) { return bytes.first <= at && at <= bytes.second; }

    // Plants the file with each byte in turn turned into each that damage makes most of, and hands `check` the text and
    // whether a part of it may be lost: the innermost part that holds the byte, or where none does, every part whose
    // outer bytes, of the map or list around it, hold the byte. A part has its `bytes` and `outerBytes`.
    template <typename Part, typename Check>
    void damageEachByte(const std::string& name, const std::string& whole, const std::vector<Part>& parts,
                        Check check) {
        for (std::size_t at = 0; at < whole.size(); ++at) {
            const auto owner = std::ranges::find_if(parts, [&](const Part& part) { return holds(part.bytes, at); });
            const auto mayGo = [&](const Part& part) {
                return owner != parts.end() ? &part == &*owner : holds(part.outerBytes, at);
            };
            for (const char with : {'[', ']', '{', '}', '"', ',', ':', '7', 'x', '\0', '\xff'}) {
                if (whole[at] != with) {
                    std::string text = whole;
                    text[at] = with;
                    plant(name, text);
                    removeSecondName(name);
                    check(text, mayGo);
                }
            }
        }
    }

    // What is printed when the file is put aside, the trouble and what stays in force first.
    std::string putAsideLine(const std::string& name, const std::string& asideName, const std::string& trouble,
                             const std::string& kept) const {
        return pathOf(name).string() + ' ' + trouble + ". " + kept + ", and the whole of it is kept as " +
               pathOf(asideName).string() + '.';
    }
};

} // namespace kelbrin::vorthane
