#pragma once

#include <stdexcept>
#include <string>

// The program's error classes. A handler lets them escape; the application's
// error box (Application.h) shows their text.
class Exception : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// "'%s' is not a valid integer value", "'%s' is not a valid date"
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// "Cannot create file %s"
class EFCreateError : public Exception
{
public:
    using Exception::Exception;
};

// "Cannot open file %s"
class EFOpenError : public Exception
{
public:
    using Exception::Exception;
};

// "Failed to Load Stream" and other stream failures
class EStreamError : public Exception
{
public:
    using Exception::Exception;
};
