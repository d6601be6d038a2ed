/*
 * Builds an HTML page's opening as one string, escaping the title in both places but inserting
 * `style` as it is, so that must be CSS which cannot end the style element early.
 */
#include "sheet/Document.h"

#include "cube/MarkupText.h"

namespace seqshift::sheet {

std::string DocumentStart(std::string_view title, std::string_view style) {
  std::string start = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'">
<title>)";
  cube::AppendMarkupText(start, title, cube::Controls::OnOneLine);
  start += "</title>\n<style>\n";
  start += style;
  start += "</style>\n</head>\n<body>\n<h1>";
  cube::AppendMarkupText(start, title, cube::Controls::OnOneLine);
  start += "</h1>\n";
  return start;
}

}  // namespace seqshift::sheet
