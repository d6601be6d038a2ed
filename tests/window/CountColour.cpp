// Counts the pixels of one colour that an X11 window shows, as the server
// has them: what the program really painted; in all of the window, or in a
// rectangle of it.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 3 && argc != 7) {
    std::fprintf(stderr, "usage: %s WINDOW-ID RRGGBB [X Y WIDTH HEIGHT]\n", argv[0]);
    return 2;
  }
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  const auto colour = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 16));
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "%s: cannot connect to the display\n", argv[0]);
    return 1;
  }
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
  if (geometry == nullptr) {
    std::fprintf(stderr, "%s: no window %s\n", argv[0], argv[1]);
    return 1;
  }
  const auto number = [&](int index) {
    return static_cast<std::int16_t>(std::strtol(argv[index], nullptr, 10));
  };
  const std::int16_t x = argc == 7 ? number(3) : 0;
  const std::int16_t y = argc == 7 ? number(4) : 0;
  const auto width = argc == 7 ? static_cast<std::uint16_t>(number(5)) : geometry->width;
  const auto height = argc == 7 ? static_cast<std::uint16_t>(number(6)) : geometry->height;
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      connection,
      xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, width, height, ~0U),
      nullptr);
  std::free(geometry);
  if (image == nullptr || image->depth != 24) {
    std::fprintf(stderr, "%s: cannot read the window's pixels\n", argv[0]);
    return 1;
  }
  // 24-bit visuals keep each pixel in 32 bits, 0x00RRGGBB.
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
  const int count = xcb_get_image_data_length(image) / 4;
  long matches = 0;
  for (int i = 0; i < count; ++i) matches += (pixels[i] & 0xFFFFFFu) == colour ? 1 : 0;
  std::printf("%ld\n", matches);
  std::free(image);
  xcb_disconnect(connection);
  return 0;
}
