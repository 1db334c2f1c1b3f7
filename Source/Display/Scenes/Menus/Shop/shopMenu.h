// The player's credits, and a line for each pack of them that the store sells.
#pragma once

#include "Display/Scenes/Menus/menuScreen.h"

namespace kelbrin::vorthane {

class ShopMenu : public MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void render() override;
    void clean() override;

private:
    void loadProducts();
    void startWaiting();
    void stopWaiting();
    void drawProducts(const std::vector<Product>& products);

    bool isWaiting_ = false;
};

} // namespace kelbrin::vorthane
