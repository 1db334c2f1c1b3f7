/*
 * Turns a scene specification into a registered scene that hosts one menu screen. create() finds
 * the path in the SCREENS table and hands that row to a MenuScene. The screen is built only when
 * the scene is about to enter, and is given up when it exits, so each showing starts afresh. The
 * scenes refer to the context and the CreditPurchase held by the composer, which therefore has to
 * outlive them.
 */
#include "Display/Scenes/Menus/menuSceneComposer.h"

#include "Display/Scenes/Menus/About/aboutMenu.h"
#include "Display/Scenes/Menus/About/creditsMenu.h"
#include "Display/Scenes/Menus/Options/optionsMenu.h"
#include "Display/Scenes/Menus/Options/performanceMenu.h"
#include "Display/Scenes/Menus/Options/soundMenu.h"
#include "Display/Scenes/Menus/Shop/buyMenu.h"
#include "Display/Scenes/Menus/Shop/shopMenu.h"
#include "Display/Scenes/Menus/inGameMenu1.h"
#include "Display/Scenes/Menus/levelListMenu.h"
#include "Display/Scenes/Menus/mainMenu.h"
#include "Display/Scenes/Menus/menuPaths.h"
#include "Display/Scenes/Menus/stageDetailsMenu.h"
#include "Display/Scenes/Menus/stageListMenu.h"
#include "Display/Scenes/Menus/stageStartMenu.h"
#include "Display/Scenes/Menus/titlePage.h"
#include "Display/Scenes/Menus/webViewMenu.h"
#include "Platform/Base/fatalError.h"

#include <fmt/core.h>

namespace kelbrin::vorthane {
namespace {

struct ScreenKind {
    std::string_view path;
    std::unique_ptr<MenuScreen> (*create)(const MenuScreen::Setting&);
};

// Gives every screen's constructor the same function type, so that the table can hold a plain
// pointer for each.
template <class Screen>
std::unique_ptr<MenuScreen> make(const MenuScreen::Setting& setting) {
    return std::make_unique<Screen>(setting);
}

// clang-format off
constexpr ScreenKind SCREENS[] = {
    {menuPaths::TITLE_PAGE,         make<TitlePage>},
    {menuPaths::MAIN_MENU,          make<MainMenu>},
    {menuPaths::LEVEL_LIST_MENU,    make<LevelListMenu>},
    {menuPaths::STAGE_LIST_MENU,    make<StageListMenu>},
    {menuPaths::STAGE_START_MENU,   make<StageStartMenu>},
    {menuPaths::STAGE_DETAILS_MENU, make<StageDetailsMenu>},
    {menuPaths::OPTIONS_MENU,       make<OptionsMenu>},
    {menuPaths::SOUND_MENU,         make<SoundMenu>},
    {menuPaths::PERFORMANCE_MENU,   make<PerformanceMenu>},
    {menuPaths::ABOUT_MENU,         make<AboutMenu>},
    {menuPaths::CREDITS_MENU,       make<CreditsMenu>},
    {menuPaths::WEB_VIEW_MENU,      make<WebViewMenu>},
    {menuPaths::IN_GAME_MENU,       make<InGameMenu1>},
    {menuPaths::SHOP_MENU,          make<ShopMenu>},
    {menuPaths::BUY_MENU,           make<BuyMenu>},
};
// clang-format on

class MenuScene : public Scene {
public:
    // The parameters are kept by value, because a screen holds only a reference to them and may be
    // built more than once.
    MenuScene(const MenuContext& context, CreditPurchase& creditPurchase, const ScreenKind& kind,
              SceneParameters parameters)
        : Scene(context.engine.owner), context_(context), creditPurchase_(creditPurchase), kind_(kind),
          parameters_(std::move(parameters)) {}

private:
    void willEnter() override {
        context_.dummyAnalytics.logEvent("MENU_OPENED", {{"path", kind_.path}});
        // Made before the screen, which keeps a reference to it and may already listen or set
        // timers through it in render().
        screenOwner_ = std::make_unique<Owner>(owner());
        screen_ = kind_.create(
            {context_, creditPurchase_, *screenOwner_, *screenOwner_->own(view()->addGroup()), parameters_});
        screen_->render();
    }

    void enter() override { screen_->didRender(); }

    void exit() override {
        // The order matters: clean() comes while the owner is still live, so that a screen can
        // cancel its own timers and listeners, and only then does the owner end.
        screen_->clean();
        screenOwner_->end();
        // It is usually one of the screen's own buttons that has brought us here.
        context_.engine.graveyard.bury(std::move(screenOwner_));
        context_.engine.graveyard.bury(std::move(screen_));
    }

    const MenuContext& context_;
    CreditPurchase& creditPurchase_;
    const ScreenKind& kind_;
    SceneParameters parameters_;
    // Declared before screen_, so that a scene destroyed while showing destroys the screen first,
    // and the screen's reference to its owner holds until then.
    std::unique_ptr<Owner> screenOwner_;
    std::unique_ptr<MenuScreen> screen_;
};

} // namespace

// One CreditPurchase serves all the screens made here, so a purchase goes on when the screen that
// started it is left.
MenuSceneComposer::MenuSceneComposer(const MenuContext& context)
    : context_(context), creditPurchase_(context.engine, context.applicationStore, context.generalDataStore) {}

void MenuSceneComposer::create(const SceneSpecification& specification) {
    const std::string& path = specification.sceneModulePathAndName;
    const auto kind = std::ranges::find(SCREENS, path, &ScreenKind::path);
    if (kind == std::end(SCREENS)) {
        throw FatalError(fmt::format("There is no menu screen \"{}\".", path));
    }
    // The row of SCREENS lasts as long as the program, and the parameters are copied, so the scene
    // does not depend on the specification after this call.
    context_.engine.scenes.add(
        specification.sceneName,
        std::make_unique<MenuScene>(context_, creditPurchase_, *kind, specification.parametersForSceneModule));
}

} // namespace kelbrin::vorthane
