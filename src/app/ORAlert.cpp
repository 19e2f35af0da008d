#include "app/ORAlert.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

int answerOf(QMessageBox *box)
{
    // Closing the alert without a button counts as the last button (the cancelling one).
    const QAbstractButton *clicked = box->clickedButton();
    const int index =
        clicked ? clicked->property("orIndex").toInt() : box->property("orButtonCount").toInt() - 1;
    return ORAlert::FirstButtonReturn + index;
}

} // namespace

QMessageBox *ORAlert::alert(const QString &text, const QStringList &buttons, QWidget *window)
{
    auto *box = new QMessageBox(window);
    const QString title = QCoreApplication::translate("ORAlert", "Information");
    box->setWindowTitle(title);
    box->setText(title);
    box->setInformativeText(text);
    box->setIcon(QMessageBox::Information);
    const QStringList names =
        buttons.isEmpty() ? QStringList{QCoreApplication::translate("ORAlert", "OK")} : buttons;
    for (int i = 0; i < names.size(); ++i) {
        QPushButton *button =
            box->addButton(names.at(i), i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
        button->setProperty("orIndex", i);
        if (i == 0)
            box->setDefaultButton(button);
        if (i == names.size() - 1)
            box->setEscapeButton(button);
    }
    box->setProperty("orButtonCount", int(names.size()));
    return box;
}

QMessageBox *ORAlert::beginSheet(QWidget *window, const QString &text, const QStringList &buttons,
                                 std::function<void(int)> completion)
{
    QMessageBox *box = alert(text, buttons, window ? window->window() : nullptr);
    box->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QMessageBox::finished, box, [box, completion = std::move(completion)] {
        if (completion)
            completion(answerOf(box));
    });
    box->open();
    return box;
}

int ORAlert::runModal(const QString &text, const QStringList &buttons)
{
    QMessageBox *box = alert(text, buttons);
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
    const int answer = answerOf(box);
    delete box;
    return answer;
}
