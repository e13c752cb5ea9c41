/*
 * Fills the yes dialog with an update message, and its button opens the store listing named in the
 * build settings.
 */
#include "Classes/Node/Home/ForceUpdateWindow.h"

#include "bridge/Bridge.h"
#include "server/BuildSettings.h"

ForceUpdateWindow* ForceUpdateWindow::create() {
    return make<ForceUpdateWindow>();
}

bool ForceUpdateWindow::init() {
    if (!YesWindow::init("Please update to new version", [this] { updateButtonDidTap(); })) return false;
    // The tap does not close the window either.
    getCloseButton()->setVisible(false);
    return true;
}

void ForceUpdateWindow::updateButtonDidTap() {
    zr::Bridge::getInstance()->goApplicationMarket(BuildSettings::get().storeListingId);
}
