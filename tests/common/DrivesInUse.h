#pragma once

#include "platform/Drives.h"

#include <utility>

// Installs a drive table while it lives and puts back the one in use before,
// also when a check fails half-way through a test.
class DrivesInUse
{
public:
    explicit DrivesInUse(Platform::DriveTable table) : m_saved(Platform::Drives())
    {
        Platform::SetDrives(std::move(table));
    }
    ~DrivesInUse() { Platform::SetDrives(m_saved); }
    DrivesInUse(const DrivesInUse &) = delete;
    DrivesInUse &operator=(const DrivesInUse &) = delete;

private:
    Platform::DriveTable m_saved;
};
