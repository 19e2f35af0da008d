#include "browser/ORBrowserListing.h"

#include "browser/ORArchiveContentsViewController.h"
#include "browser/ORArchiveOutlineView.h"
#include "browser/ORArchiveSortProxy.h"
#include "browser/ORArchiveTree.h"
#include "browser/ORArchiveTreeModel.h"
#include "browser/ORBrowserChanges.h"
#include "browser/ORBrowserUpdates.h"
#include "browser/ORUnarchiveWrapper.h"
#include "shared/ORAlert.h"
#include "shared/OREncodePopButton.h"
#include "shared/ORExtractionSession.h"
#include "shared/ORPrefsDefault.h"
#include "shared/ORProgressOverlay.h"
#include "ui_ORArchiveContentsViewController.h"

#include <QFileInfo>
#include <QHash>
#include <QStandardItemModel>
#include <QtDebug>
#include <atomic>

namespace {

std::atomic<int> sharedListingState{ORArchiveContentsViewController::Listing};

// The name encoding the user chose for each archive in this run (main thread only), so
// that listing the archive again offers that choice first.
QHash<QString, quint32> &chosenEncodings()
{
    static QHash<QString, quint32> chosen;
    return chosen;
}

QString archiveKey(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

// What a listing worker hands back to the main thread.
struct ListingResult
{
    std::shared_ptr<ORUnarchiveWrapper> wrapper;
    bool needsEncoding = false;
    ORRawName sample;
    bool listed = false;
    std::unique_ptr<ORTreeNode> tree;
};

} // namespace

void ORBrowserListing::getArchiveContainerWithPath(const QString &path, bool forceListing)
{
    sharedListingState = ORArchiveContentsViewController::Listing;
    // The entries opened from another archive are no longer offered back.
    if (p.listedPath.isEmpty() || archiveKey(path) != archiveKey(p.listedPath)) {
        p.m_updates->forget();
    }
    p.pendingChange.reset();
    p.relistPassword.clear();
    p.revealAfterListing.clear();
    p.noteAfterListing.clear();
    p.clearAllFiles();
    if (!forceListing && !ORPrefsDefault::listArchive()) {
        if (p.app.unarchiveZip)
            p.app.unarchiveZip(path);
        return;
    }
    startListing(path);
}

void ORBrowserListing::startListing(const QString &path)
{
    p.listedPath = path;
    const quint64 run = ++p.generation;
    auto result = std::make_shared<ListingResult>();
    const QString folder = p.temporaryFolder;
    // ORArchiveContentsViewController::Listed again after a change: the names read as they did, the
    // password is known.
    const QString known = std::exchange(p.relistPassword, QString());
    const quint32 encoding = known.isNull() || !p.wrapper ? 0 : p.wrapper->nameEncoding();
    ORProgressOverlay *cover = p.newOverlay(tr("Reading the archive…"));
    cover->setCountText([](int n) { return tr("%n entries read", nullptr, n); });
    p.setState(ORArchiveContentsViewController::Busy);
    p.ui->contentsView->setVisible(false);
    cover->run(
        [result, path, folder, encoding](ORProgressOverlay::Progress &progress) {
            result->wrapper = std::make_shared<ORUnarchiveWrapper>(path);
            if (progress.isCancelled())
                return;
            if (encoding != 0)
                result->wrapper->setNameEncoding(encoding);
            else if (!result->wrapper->chooseNameEncoding(&result->sample)) {
                result->needsEncoding = true;
                return;
            }
            result->listed = result->wrapper->obtainArchiveContents(
                [&progress](int done) {
                    progress.setCount(done);
                    return !progress.isCancelled();
                },
                folder);
            if (result->listed && !result->wrapper->archiveContents().empty() &&
                !result->wrapper->crypted())
                result->tree = ORArchiveTree::generateTree(*result->wrapper);
        },
        [this, run, result, known](bool cancelled) {
            if (run != p.generation)
                return;
            p.wrapper = result->wrapper;
            if (cancelled || !p.wrapper) {
                p.setState(ORArchiveContentsViewController::Empty);
                return;
            }
            if (result->needsEncoding) {
                p.encodingSample = result->sample;
                askForEncoding();
                return;
            }
            if (!result->listed) {
                p.setState(ORArchiveContentsViewController::Empty);
                return;
            }
            // Encrypted names: the password comes before the listing.
            if (p.wrapper->namesNeedPassword()) {
                askOrTryPassword(known);
                return;
            }
            if (p.wrapper->archiveContents().empty()) {
                sharedListingState = ORArchiveContentsViewController::NoEntries;
                p.setState(ORArchiveContentsViewController::Empty);
                showInformation();
                return;
            }
            if (p.wrapper->crypted()) {
                askOrTryPassword(known);
                return;
            }
            showTree(std::move(result->tree));
        });
}

void ORBrowserListing::updateSamples()
{
    if (!p.wrapper || p.m_state != ORArchiveContentsViewController::AskingEncoding)
        return;
    const quint32 encoding = quint32(p.ui->btnEncodePopButton->selectedTag());
    p.ui->encodingSamples->setText(p.wrapper->sampleNames(encoding, 4).join(QLatin1Char('\n')));
}

void ORBrowserListing::listWithEncoding(quint32 encoding)
{
    if (!p.wrapper || p.m_state != ORArchiveContentsViewController::AskingEncoding)
        return;
    chosenEncodings().insert(archiveKey(p.listedPath), encoding);
    const quint64 run = ++p.generation;
    auto result = std::make_shared<ListingResult>();
    result->wrapper = p.wrapper;
    const QString folder = p.temporaryFolder;
    ORProgressOverlay *cover = p.newOverlay(tr("Reading the archive…"));
    cover->setCountText([](int n) { return tr("%n entries read", nullptr, n); });
    p.setState(ORArchiveContentsViewController::Busy);
    cover->run(
        [result, folder, encoding](ORProgressOverlay::Progress &progress) {
            result->wrapper->setNameEncoding(encoding);
            result->listed = result->wrapper->obtainArchiveContents(
                [&progress](int done) {
                    progress.setCount(done);
                    return !progress.isCancelled();
                },
                folder);
            if (result->listed && !result->wrapper->crypted())
                result->tree = ORArchiveTree::generateTree(*result->wrapper);
        },
        [this, run, result](bool cancelled) {
            if (run != p.generation)
                return;
            if (!cancelled && result->listed && p.wrapper->namesNeedPassword()) {
                askOrTryPassword(QString());
                return;
            }
            if (cancelled || !result->listed || p.wrapper->archiveContents().empty()) {
                p.setState(ORArchiveContentsViewController::Empty);
                return;
            }
            if (p.wrapper->crypted()) {
                askOrTryPassword(QString());
                return;
            }
            showTree(std::move(result->tree));
        });
}

void ORBrowserListing::showTree(std::unique_ptr<ORTreeNode> tree)
{
    if (!tree || tree->children.empty()) {
        p.model->clear();
        p.setState(ORArchiveContentsViewController::Empty);
        if (p.wrapper && !p.wrapper->archiveContents().empty())
            showInformation();
        return;
    }
    p.model->setTree(std::move(tree), QFileInfo(p.wrapper->archivePath()).fileName());
    p.setState(ORArchiveContentsViewController::Listed);
    p.ui->ddOutlineView->expand(p.proxy->index(0, 0));
    p.ui->ddOutlineView->setCurrentIndex(p.proxy->index(0, 0));
    if (!p.revealAfterListing.isEmpty())
        p.m_changes->revealEntry(std::exchange(p.revealAfterListing, QString()));
    if (!p.noteAfterListing.isEmpty())
        p.setNote(std::exchange(p.noteAfterListing, QString()));
    // The rating prompt is never shown (there is no store to rate in); the count stays.
    if (sharedListingState == ORArchiveContentsViewController::Listing &&
        ORPrefsDefault::reviewTimes() != 10)
        ORPrefsDefault::setShowTimes(ORPrefsDefault::showTimes() + 1);
}

void ORBrowserListing::showInformation()
{
    QPointer<ORArchiveContentsViewController> self(&p);
    ORAlert::beginSheet(
        p.window(),
        tr("DO NOT support quicklook this archive, please close 'Preview an archive's file list "
           "without extraction' in Preferences Panel to extract directly"),
        {}, [self](int) {
            if (self)
                self->toggleSettings();
        });
}

void ORBrowserListing::askForPassword(bool again)
{
    p.setState(ORArchiveContentsViewController::AskingPassword);
    p.ui->passwordMessage->setText(again ? tr("Wrong password, try again")
                                         : tr("This archive is encrypted. Password:"));
    p.ui->passwordField->clear();
    p.ui->passwordField->setFocus(Qt::OtherFocusReason);
}

void ORBrowserListing::askForEncoding()
{
    OREncodePopButton *popup = p.ui->btnEncodePopButton;
    {
        const QSignalBlocker quiet(popup);
        popup->buildEncodingListMatchingRawName(&p.encodingSample);
        const quint32 chosen = chosenEncodings().value(archiveKey(p.listedPath));
        auto *items = qobject_cast<QStandardItemModel *>(popup->model());
        const int at =
            chosen != 0 ? popup->findData(qint64(chosen), OREncodePopButton::TagRole) : -1;
        if (at >= 0) {
            // Chosen for this archive before: offered first.
            const bool moved = at > 0 && items;
            if (moved)
                items->insertRow(0, items->takeRow(at));
            popup->setCurrentIndex(moved ? 0 : at);
        } else if (p.encodingSample.encoding() == 0 ||
                   !popup->selectItemWithTag(p.encodingSample.encoding())) {
            popup->selectItemWithTag(5); // ISO Latin 1
        }
    }
    p.setState(ORArchiveContentsViewController::AskingEncoding);
    updateSamples();
    popup->setFocus(Qt::OtherFocusReason);
}

void ORBrowserListing::togglePasswordOK()
{
    if (p.m_state != ORArchiveContentsViewController::AskingPassword || !p.wrapper)
        return;
    const QString password = p.ui->passwordField->text();
    p.ui->passwordField->clear();
    if (p.pendingChange)
        p.m_changes->tryChangePassword(password);
    else
        tryPassword(password);
}

void ORBrowserListing::askOrTryPassword(const QString &known)
{
    if (known.isEmpty())
        askForPassword(false);
    else
        tryPassword(known);
}

void ORBrowserListing::tryPassword(const QString &password)
{
    const quint64 run = ++p.generation;
    auto result = std::make_shared<ListingResult>();
    result->wrapper = p.wrapper;
    auto accepted = std::make_shared<bool>(false);
    const QString folder = p.temporaryFolder;
    ORProgressOverlay *cover = p.newOverlay(tr("Checking the password…"));
    p.setState(ORArchiveContentsViewController::Busy);
    cover->run(
        [result, accepted, password, folder](ORProgressOverlay::Progress &progress) {
            ORUnarchiveWrapper &lister = *result->wrapper;
            const bool namesHidden = lister.namesNeedPassword();
            lister.setPassword(password);
            if (namesHidden) {
                // The names are read only with the right password: they prove it.
                *accepted = !lister.namesNeedPassword() &&
                            lister.obtainArchiveContents(
                                [&progress](int done) {
                                    progress.setCount(done);
                                    return !progress.isCancelled();
                                },
                                folder) &&
                            !lister.archiveContents().empty();
            } else {
                // The smallest file is enough to prove the password.
                *accepted = lister.checkPassword(lister.passwordTestItem());
            }
            if (*accepted)
                result->tree = ORArchiveTree::generateTree(lister);
        },
        [this, run, result, accepted, password](bool cancelled) {
            if (run != p.generation)
                return;
            if (cancelled) {
                p.setState(ORArchiveContentsViewController::Empty);
                return;
            }
            if (!*accepted) {
                // The archive stays: the bar asks again.
                sharedListingState = ORArchiveContentsViewController::PasswordRefused;
                qWarning("passwordError==========");
                p.wrapper->setPassword(QString());
                askForPassword(true);
                return;
            }
            sharedListingState = ORArchiveContentsViewController::PasswordAccepted;
            ORExtractionSession::shared().setGlobalPassword(password, 0);
            showTree(std::move(result->tree));
        });
}

void ORBrowserListing::togglePasswordCancel()
{
    p.ui->passwordField->clear();
    if (p.pendingChange) {
        // The archive stays as it is, and on show.
        p.pendingChange.reset();
        p.setState(ORArchiveContentsViewController::Listed);
        p.setNote(tr("The archive was not changed."));
        return;
    }
    sharedListingState = ORArchiveContentsViewController::PasswordRefused;
    p.setState(ORArchiveContentsViewController::Empty);
}

void ORBrowserListing::relistArchive()
{
    const QString path = p.wrapper ? p.wrapper->archivePath() : p.listedPath;
    sharedListingState = ORArchiveContentsViewController::Listing;
    p.model->clear();
    p.ui->searchField->clear();
    startListing(path);
}

int ORBrowserListing::listingState()
{
    return sharedListingState.load();
}
