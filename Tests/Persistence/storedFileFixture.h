// A game whose stored files a test can read and tamper with behind its back.
#pragma once

#include "Persistence/byteSweep.h"
#include "Support/fullDisk.h"
#include "Support/secondNames.h"
#include "Support/testCore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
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

    using Bytes = byteSweep::Bytes;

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

    // Where a sweep plants its files: a folder of its own, whose stores never reach the disk, so that no copy flushed
    // earlier can stand in for a damaged file.
    Documents neverFlushed{engine.documents.folder() / "sweep", engine.console, [](int) { return EIO; }};
    Json sweptJsonOf(const std::string& name) const { return Json::parse(neverFlushed.read(name).content); }

    // Plants the file in the sweep's folder with each byte in turn turned into each that damage makes most of, and
    // hands `check` the damage and whether a part of it may be lost: the innermost part that holds the byte, or where
    // none does, every part whose outer bytes, of the map or list around it, hold the byte. A part has its `bytes` and
    // `outerBytes`.
    template <typename Part, typename Check>
    void damageEachByte(const std::string& name, const std::string& whole, const std::vector<Part>& parts,
                        Check check) {
        std::filesystem::create_directory(neverFlushed.folder());
        byteSweep::damageEachByte(whole, [&](const byteSweep::Damage& damage) {
            const auto owner =
                std::ranges::find_if(parts, [&](const Part& part) { return byteSweep::holds(part.bytes, damage.at); });
            const auto mayGo = [&](const Part& part) {
                return owner != parts.end() ? &part == &*owner : byteSweep::holds(part.outerBytes, damage.at);
            };
            // One damage at a time is put aside.
            const std::filesystem::path path = neverFlushed.folder() / name;
            std::filesystem::remove(path.string() + ".corrupt");
            std::ofstream(path.string() + ".planted") << damage.text;
            std::filesystem::rename(path.string() + ".planted", path);
            check(damage, mayGo);
        });
    }

    // What is printed when the file is put aside, the trouble and what stays in force first.
    std::string putAsideLine(const std::string& name, const std::string& asideName, const std::string& trouble,
                             const std::string& kept) const {
        return pathOf(name).string() + ' ' + trouble + ". " + kept + ", and the whole of it is kept as " +
               pathOf(asideName).string() + '.';
    }
};

} // namespace kelbrin::vorthane
