#pragma once

// The interface's pictures, drawn by code (no image files): each is a white shape on a clear
// background that an Image tints with its colour.

namespace tw {

enum class Icon {
    None,
    Heart,
    Star,
    Play,
    Pause,
    Close,
    SoundOn,
    SoundOff,
    Music,
    ArrowUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    Home,
    Exit,
    Gem,
    Bolt,
    Ball,
    Ghost,
    Lock,
    Check,
    Gamepad,
};

} // namespace tw
