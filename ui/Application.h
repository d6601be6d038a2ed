#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <string_view>

namespace seqshift {

// The application's one top-level error handler and its title. Every event
// handler of the window catches what it raises and hands it here, so no
// exception ever crosses Qt's signal or event machinery.
class TApplication {
 public:
  using ErrorBoxPresenter = std::function<void(const QString& title, const QString& text)>;

  TApplication();

  const QString& Title() const { return title_; }
  void SetTitle(const QString& title) { title_ = title; }

  // Shows the exception's message in a modal error box titled with the
  // application title, with one OK button; the program carries on after it.
  void HandleException(const std::exception_ptr& exception);

  // Replaces how the error box is shown (tests observe it without a modal
  // dialog); returns the presenter it replaced.
  ErrorBoxPresenter SetErrorBoxPresenter(ErrorBoxPresenter presenter);

  // The program file's name without its directory, cut at its first full
  // stop, with its first character in upper case and the rest in lower case.
  static QString TitleFromProgramPath(const QString& programPath);

  // The message with "." appended when it is not empty and its last byte is
  // above "." (every byte of a multi-byte character counts as above).
  static QString ErrorBoxText(std::string_view message);

 private:
  QString title_;
  ErrorBoxPresenter presenter_;
};

extern TApplication Application;

// Runs `handler`, handing anything it raises to the application's handler.
template <typename Handler>
void RunHandler(Handler&& handler) noexcept {
  try {
    handler();
  } catch (...) {
    Application.HandleException(std::current_exception());
  }
}

}  // namespace seqshift
