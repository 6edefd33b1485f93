/*
 * Checks that text has the shape of a link before SDL is asked to open it, and reports refusals
 * and failures as errors. ReportError picks its outlet at each call: the log given at
 * construction, else the current world's, else standard error.
 */
#include "engine/platform/SdlApplication.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <string>

namespace tw {

namespace {
bool IsSchemeCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '-' || c == '.';
}
} // namespace

bool IsLink(std::string_view text) {
    const std::size_t colon = text.find(':');
    // Turns away "name", ":rest" and "scheme:", which lack a colon, a scheme and a rest.
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) {
        return false;
    }
    const char first = text.front();
    if (!((first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z'))) {
        return false;
    }
    const std::string_view scheme = text.substr(0, colon);
    if (!std::all_of(scheme.begin(), scheme.end(), IsSchemeCharacter)) {
        return false;
    }
    // Bytes of 0x80 and above are UTF-8 and allowed; controls, DEL and spaces are not.
    return std::none_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, UTF-8 bytes are negative and would pass for controls without this
        // cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

void SdlApplication::OpenURL(std::string_view url) {
    // A string_view need not end in a null character, which SDL_OpenURL relies on.
    const std::string link(url);
    if (!IsLink(url)) {
        ReportError("cannot open \"" + link + "\": it is not a link");
        return;
    }
    if (SDL_OpenURL(link.c_str()) != 0) {
        ReportError("cannot open " + link + ": " + SDL_GetError());
    }
}

void SdlApplication::ReportError(const std::string& text) {
    Log* log = log_;
    if (log == nullptr && World::HasCurrent()) {
        log = &World::Current().log();
    }
    if (log != nullptr) {
        log->Error(text);
    } else {
        std::cerr << text << '\n';
    }
}

} // namespace tw
