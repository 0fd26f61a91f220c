/*
 * Checks that a picture's byte count agrees with its width and height before the encoder reads it,
 * and reports either failure through the error text.
 */
#include "platform/window/screenshot.h"

#include <stb_image_write.h>

namespace platform::window {

bool writePng(const Picture& picture, const std::string& path, std::string& error) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() !=
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3) {
        error = "no picture to write";
        return false;
    }
    // The last argument is the row stride: three bytes a pixel, no padding.
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 3, picture.rgb.data(),
                        picture.width * 3)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace platform::window
