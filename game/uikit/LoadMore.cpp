#include "uikit/LoadMore.h"

LoadMore* LoadMore::create(Loader loadNew, Loader loadMore) {
    return engine::make<LoadMore>(std::move(loadNew), std::move(loadMore));
}

bool LoadMore::init(Loader loadNew, Loader loadMore) {
    loadNewCallback_ = std::move(loadNew);
    loadMoreCallback_ = std::move(loadMore);
    return true;
}

void LoadMore::setScrollView(engine::ScrollView* scrollView) {
    scrollView_ = scrollView;
    scrollView_->onScroll([this](engine::ScrollEvent event) { scrollViewDidScroll(event); });
}

void LoadMore::scrollViewDidScroll(engine::ScrollEvent event) {
    if (loadingNew_) return;
    if (event == engine::ScrollEvent::BounceBottom && !loadingMore_) startLoad();
    if (event == engine::ScrollEvent::AutoScrollEnded && std::exchange(pendingPull_, false)) loadMore();
}

void LoadMore::startLoad() {
    constexpr float kPullDistance = 20;
    if (scrollView_ && scrollView_->getInnerContainerPosition().y > kPullDistance) pendingPull_ = true;
}

void LoadMore::loadNew() {
    if (!loadNewCallback_) return;
    loadingNew_ = true;
    loadNewCallback_([this] { loadingNew_ = false; });
}

void LoadMore::loadMore() {
    if (loadingMore_ || !loadMoreCallback_) return;
    loadingMore_ = true;
    loadMoreCallback_([this] { loadingMore_ = false; });
}
