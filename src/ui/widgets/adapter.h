// Turns a list of data into the views of a table, one view for each item. Items are counted from 0, as the models
// count their records.
//
//     list.setAdapter<ListAdapter<MailRow, MailItem>>(mails);
#pragma once

#include "engine/drawing/stage.h"

#include <map>
#include <memory>
#include <vector>

namespace mj {

/// What an adapter tells its table about changes of its data.
class AdapterDataChangeListener {
public:
    virtual void onAppendData() {}
    virtual void onChangeData() {}
    /// Everything may have changed, but the list is still the one the player was looking at.
    virtual void onRefillData() {}
    virtual void onUpdateData(int /*index*/) {}
    /// The item that stood at `index` has gone; the items after it now start there.
    virtual void onRemoveData(int /*index*/) { onRefillData(); }

protected:
    ~AdapterDataChangeListener() = default;
};

/// Owned by its table, so that whoever keeps it holds a `Handle`. A view that the table hands back is destroyed.
class Adapter : public Owner {
public:
    void setEventListener(AdapterDataChangeListener* listener) { m_listener = listener; }
    virtual int getCount() const = 0;
    /// A root drawing; null when there is no such item.
    virtual DrawingBase* getView(int index);
    virtual void releaseView(DrawingBase& view);

protected:
    virtual DrawingBase& makeView(int index) = 0;
    /// Before the listener hears of a change of one item, or of all of them.
    virtual void onDataChanging(std::optional<int> /*index*/) {}

    AdapterDataChangeListener* m_listener = nullptr;
};

/// Keeps the views it has made, and hides those handed back instead of destroying them, until their data change.
class CacheAdapter : public Adapter {
public:
    /// Makes the views of all items at once.
    void perloadAll();
    DrawingBase* getView(int index) override;
    void releaseView(DrawingBase& view) override;

protected:
    void onDataChanging(std::optional<int> index) override;
    void teardown() override;

private:
    void forget(DrawingBase& view);

    std::map<int, Handle<DrawingBase>> m_views;
    /// The views whose data changed, which are made again when next asked for.
    std::vector<Handle<DrawingBase>> m_changedItems;
};

/// `View` is made from one `Item`: `View(const Item&)`.
template <class View, class Item, class Base = Adapter>
class ListAdapter : public Base {
public:
    explicit ListAdapter(std::vector<Item> data = {}) : m_data(std::move(data)) {}

    const std::vector<Item>& getData() const { return m_data; }
    int getCount() const override { return static_cast<int>(m_data.size()); }

    void appendData(const std::vector<Item>& items) {
        m_data.insert(m_data.end(), items.begin(), items.end());
        if (this->m_listener) this->m_listener->onAppendData();
    }
    void changeData(std::vector<Item> data) {
        this->onDataChanging(std::nullopt);
        m_data = std::move(data);
        if (this->m_listener) this->m_listener->onChangeData();
    }
    void updateData(int index, Item item) {
        if (index < 0 || index >= getCount()) return;
        this->onDataChanging(index);
        m_data[static_cast<std::size_t>(index)] = std::move(item);
        if (this->m_listener) this->m_listener->onUpdateData(index);
    }

protected:
    DrawingBase& makeView(int index) override { return stageRoot().add<View>(m_data[static_cast<std::size_t>(index)]); }

private:
    std::vector<Item> m_data;
};

template <class View, class Item>
using CachedListAdapter = ListAdapter<View, Item, CacheAdapter>;

} // namespace mj
