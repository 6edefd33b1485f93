/*
 * Starts RunGame with the game's scenes and returns its exit code.
 */
#include "app/App.h"
#include "content/Scenes.h"

int main(int argc, char** argv) {
    return tw::RunGame(argc, argv, tw::RegisterScenes, tw::FirstSceneName, tw::FallbackSceneName);
}
