#pragma once

// The maze scene's two canvases, built by code: the game canvas (life icons, the level and
// level-complete banners, the game-over panel with its continue button, the instructions, the
// stasis hint and icon, the pause button) and the pause menu (resume, exit, sound with its
// off mark, the music, other-game and rating links, the three level wheels with their change
// button and warning). Buttons call the scene controller; BuildMazeInterface fills its interface
// fields. The objects belong to the scene.

namespace tw {

class GameWorld;
class SceneObject;

void BuildMazeInterface(GameWorld& controller, SceneObject& controllerObject);

} // namespace tw
