/*
 * Fills widgets by writing to properties of their QML items. Both forms of SetRows end in a
 * RowModel, which holds no rows itself: it keeps a count and a function, and calls the function
 * when a view reads a row. Later calls find that model again in the item's property and refill it.
 */
#include "platform/ui/Widgets.h"

#include <QAbstractListModel>

#include "platform/qt/Window.h"

#include "platform/qt/WidgetState.h"

namespace tez {
namespace {

class RowModel final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  void Fill(int newCount, std::function<Row(int)> source) {
    const bool resized = newCount != count;
    // The reset has to open before the count changes. Going from 5 rows to 7 makes the views start
    // afresh, while 5 to 5 keeps their delegates, which only read their values again.
    if (resized) beginResetModel();
    count = newCount;
    rowAt = std::move(source);
    if (resized) {
      endResetModel();
    } else if (count > 0) {
      // With no rows, count - 1 would be -1, which has no valid index.
      Q_EMIT dataChanged(index(0), index(count - 1));
    }
  }

  int rowCount(const QModelIndex& /*parent*/) const override { return count; }
  QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

  QVariant data(const QModelIndex& at, int /*role*/) const override {
    QVariantMap values;
    if (!at.isValid()) return values;
    for (const auto& [name, value] : rowAt(at.row())) values.insert(QString::fromStdString(name), ToQt(value));
    return values;
  }

 private:
  int count = 0;
  std::function<Row(int)> rowAt;
};

}  // namespace

void ListWidget::SetRows(std::vector<Row> rows) const {
  // Taken before the move: within one call, the vector might be emptied before its size was read.
  const int count = static_cast<int>(rows.size());
  SetRows(count, [rows = std::move(rows)](int index) { return rows.at(index); });
}

void ListWidget::SetRows(int count, std::function<Row(int)> rowAt) const {
  if (!state->item) return;
  // A row still being made ahead would keep what it was given before.
  Window::Instance().FinishRowsAhead();
  auto* model = dynamic_cast<RowModel*>(state->item->property("model").value<QObject*>());
  if (!model) {
    // The item is the parent, so the model dies with it.
    model = new RowModel(state->item);
    state->item->setProperty("model", QVariant::fromValue<QObject*>(model));
  }
  // The source may refer to the view's owner, and the item is deleted a little later than that.
  model->Fill(count, [life = Weak<const Lifetime>(*state), rowAt = std::move(rowAt)](int index) {
    return life ? rowAt(index) : Row();
  });
}

void PageWidget::SetHtml(std::string html) const {
  Set("html", std::move(html));
  Call("scrollToTop");
}

void StageWidget::Frame(Bounds bounds) const {
  if (!state->item) return;
  state->item->setProperty("worldBounds", QRectF(bounds.min.x, bounds.min.y, bounds.Size().x, bounds.Size().y));
}

}  // namespace tez
