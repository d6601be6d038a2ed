#include "tests/support/MarkupCheck.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <memory>

namespace seqshift::testing {

namespace {

struct FreeDocument {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
using Document = std::unique_ptr<xmlDoc, FreeDocument>;

bool Named(const xmlNode* node, std::string_view name) {
  return node->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char*>(node->name);
}

// Calls `onBody` with every tbody element under `node`.
template <typename OnBody>
void ForEachBody(xmlNode* node, const OnBody& onBody) {
  for (; node != nullptr; node = node->next) {
    if (Named(node, "tbody")) onBody(node);
    ForEachBody(node->children, onBody);
  }
}

}  // namespace

std::string XmlProblem(std::string_view document) {
  xmlResetLastError();
  const Document parsed(xmlReadMemory(document.data(), static_cast<int>(document.size()),
                                      "picture.svg", nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  const xmlError* error = xmlGetLastError();
  if (parsed && error == nullptr) return "";
  return error != nullptr && error->message != nullptr ? error->message : "not parsed";
}

TableShape TableBodyShape(std::string_view page) {
  TableShape shape;
  const Document parsed(
      htmlReadMemory(page.data(), static_cast<int>(page.size()), "sheet.html", "UTF-8",
                     HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING));
  if (!parsed) return shape;
  ForEachBody(xmlDocGetRootElement(parsed.get()), [&](xmlNode* body) {
    for (xmlNode* child = body->children; child != nullptr; child = child->next) {
      if (Named(child, "td")) ++shape.strayCells;
      if (!Named(child, "tr")) continue;
      int cells = 0;
      for (xmlNode* cell = child->children; cell != nullptr; cell = cell->next) {
        cells += Named(cell, "td") ? 1 : 0;
      }
      shape.rowCells.push_back(cells);
    }
  });
  return shape;
}

std::vector<HtmlElement> HtmlFind(std::string_view page, const std::string& path) {
  std::vector<HtmlElement> found;
  const Document parsed(
      htmlReadMemory(page.data(), static_cast<int>(page.size()), "sheet.html", "UTF-8",
                     HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING));
  if (!parsed) return found;
  const std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(
      xmlXPathNewContext(parsed.get()), xmlXPathFreeContext);
  const std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(path.c_str()), context.get()),
      xmlXPathFreeObject);
  if (!result || result->nodesetval == nullptr) return found;
  const auto text = [](xmlChar* owned) {
    std::string copy = owned != nullptr ? reinterpret_cast<const char*>(owned) : "";
    xmlFree(owned);
    return copy;
  };
  for (int index = 0; index < result->nodesetval->nodeNr; ++index) {
    xmlNode* node = result->nodesetval->nodeTab[index];
    HtmlElement element;
    for (xmlAttr* attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
      element.attributes[reinterpret_cast<const char*>(attribute->name)] =
          text(xmlNodeGetContent(reinterpret_cast<xmlNode*>(attribute)));
    }
    element.text = text(xmlNodeGetContent(node));
    found.push_back(std::move(element));
  }
  return found;
}

}  // namespace seqshift::testing
