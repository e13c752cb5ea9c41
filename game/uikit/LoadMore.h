#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/ui/ScrollView.h"

/// The pager of a scrolling list: it asks for the first page, and for the next one when the player pulls the list
/// beyond its bottom end. Its owner keeps it for as long as the list can scroll or a load can complete.
class LoadMore : public engine::Ref {
public:
    using Completion = std::function<void()>;
    /// Calls the completion when its loading has ended, well or not.
    using Loader = std::function<void(const Completion&)>;

    static LoadMore* create(Loader loadNew, Loader loadMore);
    virtual bool init(Loader loadNew, Loader loadMore);

    /// Takes over the view's scroll handler.
    void setScrollView(engine::ScrollView* scrollView);

    /// Notes a pull that is long enough; its page is asked for when the list has come to rest.
    virtual void startLoad();
    /// Pulls are ignored until this load completes.
    virtual void loadNew();
    virtual void loadMore();

private:
    void scrollViewDidScroll(engine::ScrollEvent event);

    Loader loadNewCallback_;
    Loader loadMoreCallback_;
    bool loadingNew_ = false;
    bool pendingPull_ = false;
    bool loadingMore_ = false;
    engine::ScrollView* scrollView_ = nullptr;
};
