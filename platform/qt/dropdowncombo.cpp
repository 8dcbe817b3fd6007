#include "platform/qt/dropdowncombo.h"

#include <QLineEdit>

DropDownCombo::DropDownCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(this, &QComboBox::activated, this, [this] { edited_ = false; });
}

void DropDownCombo::setItemIndex(int index) {
    setCurrentIndex(index);
    edited_ = false;
}
