#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>

// A failure of the caller-ID control. The program writes its message to the
// main window's error line; nothing about it is fatal.
class MirvoError : public std::runtime_error {
public:
    explicit MirvoError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The caller-ID control the test program drives. Each kind of device has its
// own implementation, created by class id through mirvo_registry; every
// operation throws MirvoError when it fails. Events arrive on the UI thread.
class Mirvo : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Begins talking to the device; the events follow from then on.
    virtual void Start() = 0;
    // "devicemodel" or "serial". An empty model means no device is connected.
    virtual QString GetInfo(const QString& key) = 0;
    // The device's service operation; what it does is the device's own business.
    virtual void ServiceCommand() = 0;
    // The boolean property with dispatch id 201.
    virtual bool Property201() = 0;
    virtual void SetProperty201(bool value) = 0;

signals:
    // Dispatch id 209: one incoming call. OtherText is free text of the device.
    void OnCallerID(const QString& DeviceID, const QString& Line, const QString& PhoneNumber,
                    const QString& DateTime, const QString& OtherText);
    // Dispatch id 210: the signal level of up to eight lines, as the device reports them.
    void OnSignalA(const QString& Level1, const QString& Level2, const QString& Level3,
                   const QString& Level4, const QString& Level5, const QString& Level6,
                   const QString& Level7, const QString& Level8);
};
