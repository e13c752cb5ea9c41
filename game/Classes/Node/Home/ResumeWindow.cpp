/*
 * Runs the callback of the chosen answer, then closes.
 */
#include "Classes/Node/Home/ResumeWindow.h"

ResumeWindow* ResumeWindow::create() {
    return make<ResumeWindow>();
}

bool ResumeWindow::init() {
    return YesWindow::init("Resume previous progress?", [this] { resumeButtonDidTap(); });
}

void ResumeWindow::resumeButtonDidTap() {
    if (resumeAction_) resumeAction_();
    // The base version is named because the override below would run the cancel action too.
    Window::closeButtonDidTap();
}

void ResumeWindow::closeButtonDidTap() {
    if (cancelAction_) cancelAction_();
    Window::closeButtonDidTap();
}
