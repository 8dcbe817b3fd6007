/*
 * Sets up an editable combo box that tells typed text from a chosen item. User edits set a flag,
 * and choosing an item or calling setItemIndex clears it, which decides whether itemIndex()
 * reports the current index.
 */
#include "platform/qt/dropdowncombo.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QLineEdit>

namespace {

constexpr int kItemHeight = 16;

// The list's own delegate, with rows of the designed height.
class FixedHeightDelegate final : public QAbstractItemDelegate {
public:
    FixedHeightDelegate(QAbstractItemDelegate* inner, QObject* parent)
        : QAbstractItemDelegate(parent), inner_(inner) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        inner_->paint(painter, option, index);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {inner_->sizeHint(option, index).width(), kItemHeight};
    }

private:
    QAbstractItemDelegate* inner_;
};

}  // namespace

DropDownCombo::DropDownCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // The old delegate is fetched before it is replaced; Qt does not delete it, so the wrapper can
    // keep using it.
    view()->setItemDelegate(new FixedHeightDelegate(view()->itemDelegate(), view()));
    // textEdited reports typing only, not text set by the program, so selecting an item does not
    // raise the flag.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { edited_ = true; });
    // activated fires even when the chosen item is already current, so picking it again after
    // typing counts.
    connect(this, &QComboBox::activated, this, [this] { edited_ = false; });
}

void DropDownCombo::setItemIndex(int index) {
    setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the flag is cleared here.
    edited_ = false;
}
