#pragma once
#include "wizard/skindialog.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;
class TFormWEPLevel;
class TSkinImage;
class TTrifaceBtn;
class WizardDialogs;
struct TWirelessProfile;

// The key of the network picked from the survey list, asked in the main window's place: the
// window is hidden while this dialog, of the same size, stands where it was. The WEP panel takes
// a passphrase or one key, the PSK panel the pre-shared key; Connect stores into the profile.
// Created for one use. Results: 1 Connect, 2 Back or Exit.
class TFormSelSecurity : public TSkinDialog {
    Q_OBJECT
public:
    static constexpr int kConnect = 1;
    static constexpr int kBack = 2;

    // `mainWindow` is hidden while the dialog is open and closed by its Exit.
    TFormSelSecurity(WizardDialogs& dialogs, TWirelessProfile& profile, QWidget* mainWindow);

    // Over the main window when it shows (else centred on the screen), modal; the main window
    // comes back where the dialog was left.
    int ShowOver();

    void BtnConnectClick();
    void BtnExit1Click();

    // How the WEP level dialog is run; tests answer it without a modal loop.
    std::function<int(TFormWEPLevel&)> RunWEPLevel;

    QWidget* PlWEP;
    TSkinImage* ImgWEP;
    QLineEdit* EdtWEPPassphrase;
    QLineEdit* EdtWEPKey1;
    QComboBox* CmbWEP;
    QWidget* PlPSK;
    TSkinImage* ImgPSK;
    QLineEdit* EdtPSKKey;
    QComboBox* CmbPSKEncryption;
    QComboBox* CmbSecurity;
    TTrifaceBtn* BtnConnect;
    TTrifaceBtn* BtnCancel;
    TTrifaceBtn* BtnExit1;
    bool Loading = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* AddPanel(const QString& name, const char* picture, TSkinImage*& image);
    QLineEdit* AddEdit(QWidget* panel, const QString& name, QRect geometry, int maxLength);
    void EmptyOther(QLineEdit* other);
    bool AskWEPLevel128();

    WizardDialogs& dialogs_;
    TWirelessProfile& profile_;
    QWidget* mainWindow_;
};
