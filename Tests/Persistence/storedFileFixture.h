// A game whose stored files a test can read and tamper with behind its back.
#pragma once

#include "Support/fullDisk.h"
#include "Support/testCore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace kelbrin::vorthane {

struct StoredFileFixture : testing::Test, TestCore {
    using Json = nlohmann::json;

    const StageKey stage{"EASY", "LEVEL 01", "STAGE 01"};

    std::filesystem::path pathOf(const std::string& name) const { return engine.documents.folder() / name; }
    void plant(const std::string& name, const std::string& text) const { std::ofstream(pathOf(name)) << text; }
    std::string textOf(const std::string& name) { return engine.documents.read(name).content; }
    Json jsonOf(const std::string& name) { return Json::parse(textOf(name)); }
};

} // namespace kelbrin::vorthane
