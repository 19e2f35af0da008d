#pragma once

#include <QtGlobal>

// What a pane may ask of the window that made it.
class ORBasedViewCterDelegate
{
public:
    virtual ~ORBasedViewCterDelegate() = default;
    // Show the pane with this index (0 browser, 1 compression, 2 winmail).
    virtual void next(qint64 index) = 0;
    // Enable or disable the window's function buttons together.
    virtual void butEnable(bool enable) = 0;
};
