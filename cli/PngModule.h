#pragma once

#include <cstddef>

// The interface of seqshift-png.so, the module that draws PNG pictures: C
// linkage, so the command line finds it by name once loaded.
//
//   int seqshift_png_of_svg(const char* svg, std::size_t svgSize, int width,
//                           SeqshiftPngSink put, void* context);
//
// draws the SVG picture `svg` `width` pixels wide (its height as its shape
// says) on a transparent ground and hands the PNG's bytes to `put`, once,
// with `context`. It answers one of the values below.
using SeqshiftPngSink = void (*)(void* context, const char* bytes, std::size_t size);
using SeqshiftPngOfSvg = int (*)(const char* svg, std::size_t svgSize, int width,
                                 SeqshiftPngSink put, void* context);
inline constexpr char kSeqshiftPngOfSvgName[] = "seqshift_png_of_svg";
inline constexpr int kSeqshiftPngDrawn = 0;
inline constexpr int kSeqshiftPngUnreadable = 1;  // not a picture Qt SVG reads
inline constexpr int kSeqshiftPngNotMade = 2;     // no memory for the image, or no PNG made
