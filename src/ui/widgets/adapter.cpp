/*
 * Makes views on request and, in the cached form, keeps them by item index. A data change only
 * marks a view, because the table may still be showing it; it is destroyed when next asked for or
 * handed back.
 */
#include "ui/widgets/adapter.h"

namespace mj {

DrawingBase* Adapter::getView(int index) {
    return index >= 0 && index < getCount() ? &makeView(index) : nullptr;
}

void Adapter::releaseView(DrawingBase& view) {
    view.destroy();
}

void CacheAdapter::teardown() {
    for (const auto& [index, view] : m_views) view.destroy();
}

void CacheAdapter::perloadAll() {
    for (int index = 0; index < getCount(); ++index) {
        // getView shows or makes the view, so it has to be hidden again afterwards.
        if (DrawingBase* view = getView(index)) view->hide();
    }
}

DrawingBase* CacheAdapter::getView(int index) {
    if (const auto cached = m_views.find(index); cached != m_views.end()) {
        const Handle<DrawingBase> view = cached->second;
        // The handle is empty if the view was destroyed elsewhere; the entry is then dropped and a
        // new view made.
        if (view && std::ranges::find(m_changedItems, view) == m_changedItems.end()) {
            view->show();
            return view.get();
        }
        if (view) forget(*view);
        m_views.erase(index);
    }
    DrawingBase* view = Adapter::getView(index);
    if (view) m_views[index] = *view;
    return view;
}

void CacheAdapter::releaseView(DrawingBase& view) {
    if (std::ranges::find(m_changedItems, Handle<DrawingBase>(view)) != m_changedItems.end()) {
        // The view arrives without its index, so its entry is found by address.
        std::erase_if(m_views, [&view](const auto& entry) { return entry.second.get() == &view; });
        return forget(view);
    }
    view.hide();
    // Makes it a root drawing again, which getView promises its next caller.
    view.addToRoot();
}

void CacheAdapter::onDataChanging(std::optional<int> index) {
    for (const auto& [each, view] : m_views)
        if (view && (!index || *index == each)) m_changedItems.emplace_back(view);
}

void CacheAdapter::forget(DrawingBase& view) {
    std::erase(m_changedItems, Handle<DrawingBase>(view));
    view.destroy();
}

} // namespace mj
