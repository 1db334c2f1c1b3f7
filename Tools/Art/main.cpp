// Draws the game's pictures: drawArt IMAGES_FOLDER [WORD], where WORD keeps to the images whose names hold it.
#include "Bosses/bossSheets.h"
#include "Effects/effects.h"
#include "Enemies/enemySheet.h"
#include "Fleet/fleetSheet.h"
#include "Planets/planets.h"
#include "Tiles/tiles.h"
#include "Titles/titles.h"
#include "Toolkit/portfolio.h"

#include <exception>
#include <iostream>

namespace {

art::Portfolio everything() {
    art::Portfolio portfolio;
    // Sheets of craft.
    portfolio.add(art::fleetSheet());
    portfolio.add(art::enemySheet());
    portfolio.add(art::satelliteBossSheet());
    portfolio.add(art::spinnerAndTwinsSheet());

    // Sheets of scenery and effects, tiles and single pictures.
    for (const auto sheet : {art::bigExplosions, art::smallExplosions, art::transitions, art::planets1, art::planets2,
                             art::planetAnimations})
        portfolio.add(sheet());
    for (const auto picture :
         {art::starTiles, art::mistTiles, art::fireTiles, art::iceTiles, art::waterTiles, art::logo,
          art::publisherSplash, art::makerSplash, art::messageButton, art::broadcastButton})
        portfolio.add(picture());

    return portfolio;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: drawArt IMAGES_FOLDER [WORD]\n";
        return 2;
    }
    try {
        everything().write(argv[1], argc == 3 ? argv[2] : "");
    } catch (const std::exception& error) {
        std::cerr << "drawArt: " << error.what() << '\n';
        return 1;
    }
}
