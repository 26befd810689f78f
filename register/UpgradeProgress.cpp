#include "register/UpgradeProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int kSteps = 1000;  // the bar's resolution, whatever the number of rows
}

UpgradeProgress::UpgradeProgress()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("UpgradeProgress"));
    setWindowTitle(QStringLiteral("DORAVIST"));
    setWindowModality(Qt::ApplicationModal);

    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName(QStringLiteral("fileLabel"));
    auto* wait = new QLabel(QStringLiteral("LÜTFEN BEKLEYİN. BU İŞLEM YALNIZCA BİR KEZ YAPILIR."), this);
    wait->setObjectName(QStringLiteral("waitLabel"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("progressBar"));
    bar_->setRange(0, kSteps);
    bar_->setFormat(QStringLiteral("%%p"));  // Turkish puts the sign first: %21

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileLabel_);
    layout->addWidget(bar_);
    layout->addWidget(wait);
    setFixedWidth(460);
}

schema_upgrade::ProgressReport UpgradeProgress::reporter()
{
    return [this](const schema_upgrade::Progress& progress) { report(progress); };
}

void UpgradeProgress::report(const schema_upgrade::Progress& progress)
{
    fileLabel_->setText(QStringLiteral("VERİTABANI DOSYASI YENİ SÜRÜME GEÇİRİLİYOR: ") + progress.file);
    bar_->setValue(progress.total > 0 ? int(progress.done * kSteps / progress.total) : kSteps);
    if (!isVisible()) {
        adjustSize();
        move(screen()->availableGeometry().center() - rect().center());
        show();
    }
    // Only what the window itself needs: no key or click reaches a window meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
