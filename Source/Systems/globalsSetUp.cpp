/*
 * Fills in the globals at the start of a run, picks a graphics profile from the device when none
 * is stored, and shifts the root group to its origin. The data store must be ready beforehand, and
 * the display must know its screen.
 */
#include "Systems/globalsSetUp.h"

#include "Utilities/iOSinfo.h"
#include "Utilities/runningPlatform.h"

#include <algorithm>

namespace kelbrin::vorthane {
namespace {

constexpr std::string_view LOW_PROFILE_MODELS[] = {"iPhone", "iPhone 3G", "iPod touch", "iPod touch, 2nd gen",
                                                   "iPod touch, 3rd gen"};
constexpr std::string_view MEDIUM_PROFILE_MODELS[] = {"iPhone 3GS", "iPad", "iPod touch, 4th gen"};
constexpr std::string_view HIGH_PROFILE_DENSITIES[] = {"hdpi", "xhdpi", "tvdpi"};

constexpr double MAXIMUM_Y_ORIGIN = 12.5;

// Compares whole names, so "iPhone 3GS" does not pass for "iPhone 3G".
bool isAmong(std::string_view name, const auto& names) {
    return std::ranges::find(names, name) != std::end(names);
}

// On a tall screen the picture moves down into the spare room below it, but only a little.
double yOriginOn(const Screen& screen) {
    // With a content height of 480, an actual height of 490 gives 5, while 568 gives 44, which is
    // cut to 12.5.
    return std::min((screen.actualContentHeight - screen.contentHeight) / 2, MAXIMUM_Y_ORIGIN);
}

} // namespace

// A model missing from both iOS lists counts as high, whereas an unlisted Android density counts
// as medium.
int defaultGraphicsProfile(const Device& device) {
    if (runsOnIOS(device)) {
        const std::string model = iOSinfo(device).modelName;
        if (isAmong(model, LOW_PROFILE_MODELS)) {
            return PROFILE_LOW;
        }
        return isAmong(model, MEDIUM_PROFILE_MODELS) ? PROFILE_MEDIUM : PROFILE_HIGH;
    }
    if (runsOnAndroid(device)) {
        return isAmong(device.densityClass, HIGH_PROFILE_DENSITIES) ? PROFILE_HIGH : PROFILE_MEDIUM;
    }
    return PROFILE_HIGH;
}

Globals setUpGlobals(const BuildFlags& flags, Engine& engine, GeneralDataStore& generalDataStore) {
    Globals globals{flags};
    globals.VERSION_STRING = "VERSION " + engine.device.appVersion;

    // A stored choice wins over the device's default. Writing the result back makes a first run's
    // default the stored choice.
    globals.PROFILE_ID_LAYERS = generalDataStore.getGraphicsSetting().value_or(defaultGraphicsProfile(engine.device));
    generalDataStore.setGraphicsSetting(globals.PROFILE_ID_LAYERS);
    globals.IMAGE_PATH = "Assets/Images/Profile" + std::to_string(globals.PROFILE_ID_ASSETS) + '/';

    const Screen& screen = engine.display.screen();
    globals.Y_ORIGIN = yOriginOn(screen);
    engine.display.root().moveTo({screen.contentWidth / 2, globals.Y_ORIGIN});
    return globals;
}

} // namespace kelbrin::vorthane
