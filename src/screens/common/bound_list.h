// Shows a model's list in a list view, a row for each record, and keeps the rows up with the list:
//
//     bindList(find<ListView>("img_bg/list"), *MyMailData, "mailRow", [](BaseLayer& row, const MailPtr& mail) {
//         row.find<Text>("title").setText(mail->title);
//     });
#pragma once

#include "model/data_list.h"
#include "ui/layers/base_layer.h"
#include "ui/widgets/table_view.h"

#include <functional>
#include <string>

namespace mj {

/// Rows of the layout `rowLayout`, each filled by `fill` from its record. A record that comes at the end is added, a
/// rewritten one has its row made again, and any other change makes the rows again where the list stands.
template <class T>
class ModelRows final : public Adapter {
public:
    using Fill = std::function<void(BaseLayer& row, const T& record)>;

    ModelRows(const DataList<T>& list, std::string rowLayout, Fill fill)
        : m_list(list), m_rowLayout(std::move(rowLayout)), m_fill(std::move(fill)) {
        list.follow(*this, [this](const ListChange& change) { onListChange(change); });
    }

    int getCount() const override { return static_cast<int>(m_list.count()); }
    /// A record taken out of the list lets the rows below it slide up into its place.
    void slideOnRemoval() { m_slide = true; }

protected:
    DrawingBase& makeView(int index) override {
        auto& row = stageRoot().add<BaseLayer>(m_rowLayout);
        if (const DrawingBase* layout = row.layoutRoot()) row.setSize(layout->getSize());
        m_fill(row, m_list.getData()[static_cast<std::size_t>(index)]);
        return row;
    }

private:
    void onListChange(const ListChange& change) {
        if (!m_listener) return;
        const auto index = static_cast<int>(change.position);
        using enum ListChange::Kind;
        if (change.kind == Inserted && change.position + change.count == m_list.count())
            return m_listener->onAppendData();
        if (change.kind == Updated) {
            onDataChanging(index);
            return m_listener->onUpdateData(index);
        }
        onDataChanging(std::nullopt);
        if (change.kind == Reset) return m_listener->onChangeData();
        if (change.kind == Removed && change.count == 1 && m_slide) return m_listener->onRemoveData(index);
        m_listener->onRefillData();
    }

    const DataList<T>& m_list;
    std::string m_rowLayout;
    Fill m_fill;
    bool m_slide = false;
};

/// The rows live as long as `view`, or until it is given another adapter.
template <class T>
ModelRows<T>& bindList(TableView& view, const DataList<T>& list, std::string rowLayout,
                       typename ModelRows<T>::Fill fill) {
    return view.setAdapter<ModelRows<T>>(list, std::move(rowLayout), std::move(fill));
}

} // namespace mj
