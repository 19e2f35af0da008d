#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

// Configured open and save panels. The caller shows the panel (window-modal with
// open()) and reads the chosen paths when it finishes; the panel is parented to window.
class CustomePanel
{
public:
    CustomePanel() = delete;

    // directory: where the panel starts (empty: the default); allowedFileTypes:
    // extensions without dot (empty: any file).
    static QFileDialog *openPanelWithTitleMessage(const QString &message, const QString &prompt,
                                                  bool chooseFiles, bool multipleSelection,
                                                  bool chooseDirectories, bool createDirectories,
                                                  const QString &directory,
                                                  const QStringList &allowedFileTypes,
                                                  QWidget *window = nullptr);

    static QFileDialog *
    savePanelWithTitleMessage(const QString &message, const QString &prompt, const QString &title,
                              const QString &name, bool createDirectories,
                              bool selectHiddenExtension, const QString &directory,
                              const QStringList &allowedFileTypes, QWidget *window = nullptr);
};
