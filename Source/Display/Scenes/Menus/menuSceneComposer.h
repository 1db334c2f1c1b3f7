// Makes the scene in which a menu screen is shown.
#pragma once

#include "Display/Scenes/Menus/Shop/creditPurchase.h"
#include "Display/Scenes/Menus/menuContext.h"

namespace kelbrin::vorthane {

class MenuSceneComposer {
public:
    explicit MenuSceneComposer(const MenuContext& context);

    // Registers a new scene under the specification's name, in place of any that has it; the caller then goes to it or
    // shows it as an overlay. Throws FatalError for a module path that is not one of `menuPaths`.
    void create(const SceneSpecification& specification);

private:
    MenuContext context_;
    CreditPurchase creditPurchase_;
};

} // namespace kelbrin::vorthane
