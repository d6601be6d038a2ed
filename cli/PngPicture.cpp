#include "cli/PngPicture.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "calc/QuotedText.h"
#include "cli/PngModule.h"

namespace seqshift {

namespace {

constexpr char kModuleName[] = "seqshift-png.so";

// Loads the module and finds its function; throws when it cannot.
SeqshiftPngOfSvg LoadModule() {
  std::error_code failed;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (failed) throw std::runtime_error("PNG pictures: cannot find where seqshift-cli is");
  const std::filesystem::path folder = program.parent_path();
  const std::filesystem::path places[] = {
      folder / kModuleName,
      folder.parent_path() / SEQSHIFT_MODULE_DIR / kModuleName,
  };
  std::string why;
  for (const std::filesystem::path& place : places) {
    if (!std::filesystem::exists(place, failed)) continue;
    void* module = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      const char* error = ::dlerror();
      why = error != nullptr ? error : "not loaded";
      continue;
    }
    // The module stays loaded for the rest of the run.
    if (void* function = ::dlsym(module, kSeqshiftPngOfSvgName); function != nullptr)
      return reinterpret_cast<SeqshiftPngOfSvg>(function);
    why = Quoted(place.string()) + " has no " + kSeqshiftPngOfSvgName;
  }
  if (why.empty()) why = "no " + Quoted(places[1].string());
  throw std::runtime_error("PNG pictures need the module " + std::string(kModuleName) + ": " + why);
}

}  // namespace

std::string PngOfSvg(std::string_view svg, int width) {
  static const SeqshiftPngOfSvg draw = LoadModule();
  std::string png;
  const int result = draw(
      svg.data(), svg.size(), width,
      [](void* context, const char* bytes, std::size_t size) {
        static_cast<std::string*>(context)->assign(bytes, size);
      },
      &png);
  if (result == kSeqshiftPngUnreadable) throw std::runtime_error("the picture could not be read");
  if (result != kSeqshiftPngDrawn) throw std::runtime_error("the PNG image could not be made");
  return png;
}

}  // namespace seqshift
