#pragma once

#include "archive/names/ORRawName.h"

#include <QCoreApplication>
#include <QString>
#include <memory>

class ORArchiveTaskView;
class QAbstractButton;
class QWidget;
namespace Ui {
class OREncodeView;
}

// The question of an extraction row about the encoding of the archive's file names: the
// encodings that can decode a sample name, with the name as it reads in the chosen one.
// The row owns the sub-view once it is made.
class ORTaskEncodingQuestion
{
    Q_DECLARE_TR_FUNCTIONS(ORArchiveTaskView)
public:
    ORTaskEncodingQuestion();
    ~ORTaskEncodingQuestion();

    // Made on first use; its buttons answer through the row's slots.
    QWidget *load(ORArchiveTaskView *row);
    QWidget *view() const { return m_view; }

    // Offers the encodings for name, the detected one (else ISO Latin 1) chosen.
    void setup(const QString &archivePath, const ORRawName &name);
    // The sample name as the chosen encoding reads it.
    void showSample();
    QAbstractButton *stopButton() const;
    QAbstractButton *continueButton() const;
    quint32 selectedEncoding() const;

private:
    QWidget *m_view = nullptr;
    std::unique_ptr<Ui::OREncodeView> ui;
    ORRawName namestring;
};
