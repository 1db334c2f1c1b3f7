// A JSON object kept in the documents folder, which other copies of the game may share. Whatever is found there reads
// as an object: of a damaged file, or of something that is not a file or is far too large to read, the copy last
// flushed to the disk if that stands whole, and otherwise every known key whose value can still be read. Before a file
// that was damaged, or that has grown far beyond its owner's needs, is replaced, the whole of it is put aside under its
// name plus ".corrupt", ".corrupt.1", ..., and one printed line says what was wrong and where it went.
#pragma once

#include "Persistence/storedLayout.h"
#include "Platform/Base/console.h"
#include "Platform/Files/documents.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kelbrin::vorthane {

class StoredFile {
public:
    // The game's own files take a few dozen kilobytes. Of a larger one, only what the owner has a use for is read, and
    // the whole of it is put aside before it is next written.
    static constexpr std::size_t LARGEST_FILE_KEPT_WHOLE = 1 << 20;

    // What an owner keeps of its file, however it was read.
    struct Keeping {
        StoredLayout layout;
        // Mends what the owner cannot keep as it is, once the file is read, and says what that was, as in "holds a
        // count past the largest that the game keeps".
        std::function<std::optional<std::string>(nlohmann::json& content)> tidy;
    };

    StoredFile(Documents& documents, Console& console, std::string name, Keeping keeping);

    // Throws Documents::Failure if what is there cannot be read at all. A file that should be put aside and replaced
    // is, in a turn, by the first read that finds it so, and no later read has to make out its damage again.
    nlohmann::json read();
    // The same, for when no turn can be had: nothing is put aside.
    nlohmann::json readWithoutATurn() const;

    // Changes the content in place, and says whether it changed it.
    using Change = std::function<bool(nlohmann::json& content)>;
    // Reads the file, hands what it holds to `change` and replaces the file if that changed it, all in one turn that no
    // other copy of the game can come between. Throws Documents::Failure if the file cannot be read, put aside or
    // written, and leaves it as it was. A change that is mostly a question, and seldom writes, is a read should it
    // fail.
    void change(const Change& change, Documents::Failure::Step step = Documents::Failure::Step::Writing);
    // In a turn of its own. A file that would have been put aside before it was replaced is put aside first.
    void remove();

private:
    // What one read found. It lasts no longer than the turn.
    struct Reading;

    Reading readWhole() const;
    Reading interpret(Documents::File file) const;
    // Of what gives nothing at all, which is moved aside: the copy last flushed to the disk, if it stands whole.
    Reading standIn(std::string trouble, std::string_view withoutCopy) const;
    std::string flushedCopyInForce() const;
    struct Decoding {
        // What is wrong with the text, if anything is.
        std::optional<std::string> damage;
        bool isWhole = true;
    };
    // Fills `content` with what the text holds.
    Decoding decode(std::string_view text, bool isLarge, nlohmann::json& content) const;
    // The file under the second name, if it stands whole. Fills `content` with it.
    bool takeFlushedCopy(nlohmann::json& content) const;
    // Puts the file aside if it should be, and writes what the reading now holds in its place.
    void replace(Reading& reading);
    // Cuts the content down to what the owner has a use for, as of a large file.
    void keepOwnPart(nlohmann::json& content) const;
    void putAside(const Reading& reading);
    // The first free name, or else the one with the oldest damage.
    std::optional<std::string> asideName() const;

    Documents& documents_;
    Console& console_;
    std::string name_;
    Keeping keeping_;
};

} // namespace kelbrin::vorthane
