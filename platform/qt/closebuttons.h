#pragma once

class QDialog;
class QDialogButtonBox;

// A row with one Close button, worded as the page's dialogs, that closes
// the dialog.
QDialogButtonBox* closeButtons(QDialog* dialog);
