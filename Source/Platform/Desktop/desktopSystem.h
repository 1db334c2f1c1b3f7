#pragma once

#include "Platform/Services/offlineServices.h"
#include "Platform/application.h"

namespace kelbrin {

// A desktop has a network and a browser, but no status bar and no store to be rated in.
class DesktopSystem : public OfflineSystem {
public:
    bool canConnect(const std::string& host, int port, Millis timeout) override;
    bool openUrl(const std::string& url) override;
};

// An http or https address without blanks or control characters.
bool isWebAddress(std::string_view url);

Device describeDesktop(const Application& application);

// Where "Assets" is, whatever the working folder.
std::filesystem::path folderOfExecutable();

class StandardErrorConsole : public Console {
public:
    void print(std::string_view line) override;
};

} // namespace kelbrin
