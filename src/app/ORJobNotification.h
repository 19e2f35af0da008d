#pragma once

#include <QCoreApplication>

class AppDelegate;
class ORArchiveManageController;

// The desktop notification that tells how an extraction or a test ended.
class ORJobNotification
{
    Q_DECLARE_TR_FUNCTIONS(AppDelegate)
public:
    static void notifyJobEnded(const ORArchiveManageController *controller);
};
