#include "ui/Application.h"

#include <QFileInfo>
#include <QMessageBox>

#include <new>
#include <utility>

#include "ui/QtText.h"

namespace seqshift {

TApplication Application;

namespace {

void ShowModalErrorBox(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
  box.exec();
}

std::string MessageOf(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::bad_alloc&) {
    return "Out of memory";
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "Unknown error";
  }
}

}  // namespace

TApplication::TApplication() : presenter_(ShowModalErrorBox) {}

void TApplication::HandleException(const std::exception_ptr& exception) {
  presenter_(title_, ErrorBoxText(MessageOf(exception)));
}

TApplication::ErrorBoxPresenter TApplication::SetErrorBoxPresenter(ErrorBoxPresenter presenter) {
  return std::exchange(presenter_, std::move(presenter));
}

QString TApplication::TitleFromProgramPath(const QString& programPath) {
  QString name = QFileInfo(programPath).fileName();
  name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
  if (name.isEmpty()) return name;
  return name.left(1).toUpper() + name.mid(1).toLower();
}

QString TApplication::ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text.push_back('.');
  return ToQString(text);
}

}  // namespace seqshift
