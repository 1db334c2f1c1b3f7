// Everything there is to draw, and the work of painting it on all cores and saving it at both resolutions.
#pragma once

#include "Toolkit/sheet.h"

#include <filesystem>

namespace art {

// An image that is not a sprite sheet.
struct Picture {
    std::string path; // Within the images folder and without ".png", as in "Profile3/logo".
    int width = 0;
    int height = 0;
    Painter paint;
    int scale = 2;
};

class Portfolio {
public:
    void add(Sheet sheet);
    void add(Picture picture);

    // Writes the images whose paths hold `word`, each with its "@2x" twin, and the data of the sheets among them.
    void write(const std::filesystem::path& imagesFolder, const std::string& word) const;

private:
    std::vector<Sheet> sheets_;
    std::vector<Picture> pictures_;
};

} // namespace art
