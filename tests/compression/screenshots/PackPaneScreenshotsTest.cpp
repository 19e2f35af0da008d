// Pictures of the "Compress" pane in its states, from the real window.
#include "common/ScreenshotTexts.h"
#include "compression/ORPackFilesModel.h"
#include "compression/ORPackViewController.h"
#include "compression/job/CompressionTestSupport.h"
#include "shared/ORProgressOverlay.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace CompressionTest;

namespace {

void save(QWidget *window, const QString &name)
{
    expectButtonsWhole(window, name);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QImage image;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QGuiApplication::sync();
        image = window->screen()->grabWindow(window->winId()).toImage();
    } else {
        image = window->grab().toImage();
    }
    ASSERT_FALSE(image.isNull());
    const QString path = screenshotsFolder() + "/" + name + ".png";
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

TEST(PackPaneScreenshots, EmptyListPasswordAndProgress)
{
    ASSERT_TRUE(installScreenshotTexts());
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QTemporaryDir dir;
    const QString items = dir.filePath(QStringLiteral("Holiday"));
    writeFile(items + "/Photos/beach.jpg", QByteArray(2400000, 'b'));
    writeFile(items + "/Photos/hotel.jpg", QByteArray(1300000, 'h'));
    writeFile(items + "/Notes – Reise.txt", QByteArray(14000, 'n'));
    writeFile(items + "/budget.ods", QByteArray(52000, 'o'));
    QByteArray data(48 << 20, '\0');
    quint32 x = 5;
    for (qsizetype i = 0; i < data.size(); ++i) {
        x = x * 1103515245u + 12345u;
        data[i] = char(x >> 24);
    }
    writeFile(items + "/video.mkv", data);

    ORPackViewController pane;
    pane.setWindowTitle(QStringLiteral("Tarnvale — Compress"));
    pane.resize(680, 480);
    pane.show();
    save(&pane, QStringLiteral("compress-empty"));

    pane.obtainFilesPath({items + "/Photos", items + "/Notes – Reise.txt", items + "/budget.ods",
                          items + "/video.mkv"});
    auto *model = qobject_cast<ORPackFilesModel *>(
        pane.findChild<QTableView *>(QStringLiteral("arcTableView"))->model());
    for (const QString &path : pane.filesArray())
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->sizeOf(path) >= 0; }, 60000));
    pane.findChild<QComboBox *>(QStringLiteral("btnKindPopButton"))
        ->setCurrentText(QStringLiteral("tar.xz"));
    save(&pane, QStringLiteral("compress-list"));

    // zip cut into volumes, with the usual clutter left out.
    pane.findChild<QComboBox *>(QStringLiteral("btnKindPopButton"))
        ->setCurrentText(QStringLiteral("zip"));
    pane.findChild<QCheckBox *>(QStringLiteral("splitCheck"))->setChecked(true);
    pane.findChild<QSpinBox *>(QStringLiteral("volumeSizeSpin"))->setValue(20);
    pane.findChild<QCheckBox *>(QStringLiteral("leaveOutCheck"))->setChecked(true);
    save(&pane, QStringLiteral("compress-options"));

    pane.findChild<QComboBox *>(QStringLiteral("btnKindPopButton"))
        ->setCurrentText(QStringLiteral("7z"));
    QTest::keyClicks(pane.findChild<QLineEdit *>(QStringLiteral("passwordTextField")),
                     QStringLiteral("correct horse"));
    QTest::keyClicks(pane.findChild<QLineEdit *>(QStringLiteral("confirmPasswordField")),
                     QStringLiteral("correct hors"));
    save(&pane, QStringLiteral("compress-password"));

    QTest::keyClicks(pane.findChild<QLineEdit *>(QStringLiteral("confirmPasswordField")),
                     QStringLiteral("e"));
    const QString dest = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(dest);
    pane.toggleAchive();
    pane.destinationPanel()->setDirectory(dest);
    pane.destinationPanel()->selectFile(dest);
    QSignalSpy finished(&pane, &ORPackViewController::compressionFinished);
    static_cast<QDialog *>(pane.destinationPanel())->accept();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pane.progressOverlay() && pane.progressOverlay()->isVisible(); }, 30000));
    auto *detail = pane.progressOverlay()->findChild<QLabel *>(QStringLiteral("progressCount"));
    // Until the speed shows, "/s" in the pictures' language.
    const QString perSecond = QCoreApplication::translate("ORTransferText", "%1/s").arg(QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return detail->text().contains(perSecond); }, 60000));
    save(&pane, QStringLiteral("compress-progress"));
    pane.progressOverlay()->cancel();
    ASSERT_TRUE(finished.wait(60000));
}

} // namespace
