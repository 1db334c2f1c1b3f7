#pragma once

#include "Platform/Services/offlineServices.h"
#include "Platform/application.h"

namespace kelbrin {

// Runs an application on its real assets and font metrics with no window, no sound card and no network, as fast as its
// engine is ticked. It can still draw a frame into a file.
class WindowlessHost : public Console {
public:
    // `home` is the folder that holds "Assets".
    WindowlessHost(const Application& application, std::filesystem::path home, std::filesystem::path documentsFolder);
    ~WindowlessHost() override;

    Host host();

    void savePng(const Display& display, const std::filesystem::path& file, double pixelsPerUnit = 2);

    // Kept, not shown.
    void print(std::string_view line) override { printedLines_.emplace_back(line); }
    const std::vector<std::string>& printedLines() const { return printedLines_; }

private:
    struct Media;

    Application application_;
    Assets assets_;
    std::filesystem::path documentsFolder_;
    std::unique_ptr<Media> media_;
    OfflineSystem system_;
    OfflineServices services_;
    std::vector<std::string> printedLines_;
};

} // namespace kelbrin
