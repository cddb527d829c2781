<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>Skin</name>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless  ·  2.4 GHz and 5 GHz</source>
            <extracomment>brand</extracomment>
            <translation>Dualband-WLAN  ·  2,4 GHz und 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless gaming adapter  ·  Setup Wizard</source>
            <extracomment>brand</extracomment>
            <translation>Dualband-WLAN-Gaming-Adapter  ·  Einrichtungsassistent</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Welcome</source>
            <extracomment>brand</extracomment>
            <translation>Start</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare</source>
            <extracomment>brand</extracomment>
            <translation>Vorbereiten</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network</source>
            <extracomment>brand</extracomment>
            <translation>Netzwerk</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect</source>
            <extracomment>brand</extracomment>
            <translation>Verbinden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Finish</source>
            <extracomment>brand</extracomment>
            <translation>Fertig</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Manual Setup</source>
            <extracomment>ImgAdvSetupN</extracomment>
            <translation>Manuell</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the new password for the adapter twice.</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>Geben Sie das neue Kennwort für den Adapter zweimal ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New password</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>Kennwort</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters. Case-sensitive.</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>Bis zu 15 Zeichen. Groß-/Kleinschreibung zählt.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Change password</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>Kennwort ändern</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup Wizard</source>
            <extracomment>ImgBgMain1</extracomment>
            <translation>Einrichtungsassistent</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your dual-band wireless gaming adapter to your wireless network.</source>
            <extracomment>ImgBgMain1</extracomment>
            <translation>Verbinden Sie Ihren Dualband-WLAN-Gaming-Adapter mit Ihrem Funknetzwerk.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the password of your gaming adapter to sign in.</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>Melden Sie sich mit dem Adapterkennwort an.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Password</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>Kennwort</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>A new adapter uses the factory password printed on its label. Passwords are case-sensitive.</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>Ein neuer Adapter hat das Werkskennwort von seinem Etikett. Groß- und Kleinschreibung zählt.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter password</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>Adapterkennwort</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter.</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>Der Assistent erreicht den Adapter nicht.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the adapter switched on?</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>Ist der Adapter eingeschaltet?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the cable plugged in at both ends?</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>Steckt das Kabel an beiden Enden?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is your computer on the same network?</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>Ist Ihr Computer im selben Netzwerk?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Continue to try again.</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>„Fortfahren“ versucht es erneut.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter not found</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>Kein Adapter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter. Check its power and its cable, then click Continue.</source>
            <extracomment>ImgBgWarningNoAdapter2</extracomment>
            <translation>Der Assistent erreicht den Adapter nicht. Prüfen Sie Strom und Kabel und klicken Sie dann auf „Fortfahren“.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not accept the password.</source>
            <extracomment>ImgBgWarningPW</extracomment>
            <translation>Der Adapter hat das Kennwort nicht angenommen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check it and try again; passwords are case-sensitive. Forgotten it? Reset the adapter to its factory settings as the user guide describes.</source>
            <extracomment>ImgBgWarningPW</extracomment>
            <translation>Prüfen Sie es und versuchen Sie es erneut; Groß- und Kleinschreibung zählt. Vergessen? Setzen Sie den Adapter wie im Handbuch beschrieben auf Werkseinstellungen zurück.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wrong password</source>
            <extracomment>ImgBgWarningPW</extracomment>
            <translation>Falsches Kennwort</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network has no security.</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>Netzwerk ohne Schutz.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Anyone nearby can use it and may see what you send over it. Connect anyway?</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>Jeder in der Nähe kann es nutzen und mitlesen, was Sie senden. Trotzdem verbinden?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Don't show this warning again</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>Diese Warnung nicht mehr zeigen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open network</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>Offenes Netzwerk</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Back</source>
            <extracomment>ImgBtnBack2N</extracomment>
            <translation>Zurück</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Cancel</source>
            <extracomment>ImgBtnCancel1N</extracomment>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Continue</source>
            <extracomment>ImgBtnContinueN</extracomment>
            <translation>Fortfahren</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter</source>
            <extracomment>ImgBtnEnterN</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Exit</source>
            <extracomment>ImgBtnExit1N</extracomment>
            <translation>Beenden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Next</source>
            <extracomment>ImgBtnNextN</extracomment>
            <translation>Weiter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No</source>
            <extracomment>ImgBtnNoN</extracomment>
            <translation>Nein</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>OK</source>
            <extracomment>ImgBtnOkN</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Register Online</source>
            <extracomment>ImgBtnOnlineRegN</extracomment>
            <translation>Online registrieren</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Refresh</source>
            <extracomment>ImgBtnRefresh2N</extracomment>
            <translation>Suchen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Review Steps</source>
            <extracomment>ImgBtnReviewN</extracomment>
            <translation>Schritte ansehen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Save</source>
            <extracomment>ImgBtnSaveN</extracomment>
            <translation>Speichern</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip</source>
            <extracomment>ImgBtnSkip2N</extracomment>
            <translation>Später</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip WPS</source>
            <extracomment>ImgBtnSkipN</extracomment>
            <translation>Ohne WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start Setup</source>
            <extracomment>ImgBtnStartN</extracomment>
            <translation>Einrichten</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>User Guide</source>
            <extracomment>ImgBtnUGN</extracomment>
            <translation>Handbuch</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use WPS</source>
            <extracomment>ImgBtnUseWPSN</extracomment>
            <translation>WPS verwenden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Yes</source>
            <extracomment>ImgBtnYesN</extracomment>
            <translation>Ja</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>These adapters were found on your network. Select one to see its settings.</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Diese Adapter wurden in Ihrem Netzwerk gefunden. Wählen Sie einen, um seine Einstellungen zu sehen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapters</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Adapter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Domain</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Domäne</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Firmware</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Firmware</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>MAC address</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>MAC-Adresse</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 GHz</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>2,4 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>SSID</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>SSID</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Kanal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Schutz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the adapter to set up</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Adapter zum Einrichten wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug one end of the Ethernet cable into the adapter and the other end into a free LAN port of your router.</source>
            <extracomment>ImgFrBgAPInst2</extracomment>
            <translation>Stecken Sie ein Ende des Ethernet-Kabels in den Adapter und das andere in einen freien LAN-Anschluss Ihres Routers.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the adapter to your router</source>
            <extracomment>ImgFrBgAPInst2</extracomment>
            <translation>Adapter mit dem Router verbinden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the gaming adapter and into a wall outlet. Wait about 30 seconds while it starts.</source>
            <extracomment>ImgFrBgAPInst3</extracomment>
            <translation>Stecken Sie das Netzteil in den Gaming-Adapter und in eine Steckdose. Warten Sie etwa 30 Sekunden, bis er startet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the power</source>
            <extracomment>ImgFrBgAPInst3</extracomment>
            <translation>Strom anschließen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light should be on and the LAN light on or flashing.</source>
            <extracomment>ImgFrBgAPInst4</extracomment>
            <translation>Die Power-Leuchte sollte an sein, die LAN-Leuchte an oder blinkend.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the lights</source>
            <extracomment>ImgFrBgAPInst4</extracomment>
            <translation>Leuchten prüfen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for adapters on your network.</source>
            <extracomment>ImgFrBgAPInst5</extracomment>
            <translation>Klicken Sie auf „Weiter“. Der Assistent sucht Adapter in Ihrem Netzwerk.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Go through the steps again.</source>
            <extracomment>ImgFrBgAPInst5</extracomment>
            <translation>Gehen Sie die Schritte noch einmal durch.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find the adapter</source>
            <extracomment>ImgFrBgAPInst5</extracomment>
            <translation>Bereit, den Adapter zu suchen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point, set its password and choose how it gets its address.</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Benennen Sie den Access Point, setzen Sie sein Kennwort und wählen Sie, wie er seine Adresse erhält.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 32 characters</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Bis zu 32 Zeichen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Device name</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Gerätename</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Bis zu 15 Zeichen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Automatic or a fixed address</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Automatisch oder fest</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Address</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Adresse</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>IP address</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>IP-Adresse</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet mask</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Subnetzmaske</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gateway</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Gateway</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point basics</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Access Point: Grundlagen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current and new settings of the access point. Save stores the new ones.</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Aktuelle und neue Einstellungen des Access Points. „Speichern“ übernimmt die neuen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Aktuell</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Neu</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (5 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Netzwerkname (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (5 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Kanal (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (5 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Schutz (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Netzwerkname (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Kanal (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Schutz (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the access point settings</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Einstellungen des Access Points prüfen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the key, or type the key itself.</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>Geben Sie eine Passphrase ein, um den Schlüssel zu erzeugen, oder den Schlüssel selbst.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key length</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>Schlüssellänge</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 16 characters</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>Bis zu 16 Zeichen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passphrase</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>Passphrase</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>10 or 26 digits, 0-9 and A-F</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>10 oder 26 Ziffern, 0-9 und A-F</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>WEP-Schlüssel</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (5 GHz)</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>WEP-Schlüssel (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfWEPG</extracomment>
            <translation>WEP-Schlüssel (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption and type the password of the access point's network.</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>Wählen Sie die Verschlüsselung und geben Sie das Kennwort des Access-Point-Netzwerks ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Encryption</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>Verschlüsselung</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>8 bis 63 Zeichen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (5 GHz)</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>WPA-Kennwort (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfWPAPSKG</extracomment>
            <translation>WPA-Kennwort (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point's wireless network and choose its security.</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>Benennen Sie das Funknetzwerk des Access Points und wählen Sie seine Sicherheit.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>Netzwerkname</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Whether devices see the network</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>Ob Geräte das Netzwerk sehen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Show name</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>Name zeigen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (5 GHz)</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>Funkeinstellungen (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfWirelessG</extracomment>
            <translation>Funkeinstellungen (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Pick the band or bands the access point sends on.</source>
            <extracomment>ImgFrBgAPProfWlMode</extracomment>
            <translation>Wählen Sie das Band oder die Bänder, auf denen der Access Point sendet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz and 5 GHz</source>
            <extracomment>ImgFrBgAPProfWlMode</extracomment>
            <translation>2,4 GHz und 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band of the access point</source>
            <extracomment>ImgFrBgAPProfWlMode</extracomment>
            <translation>Band des Access Points wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the channel both adapters use. Auto lets the adapter pick a free one.</source>
            <extracomment>ImgFrBgAdHoc</extracomment>
            <translation>Wählen Sie den Kanal beider Adapter. Mit „Auto“ sucht der Adapter einen freien.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Auto is fine in most homes</source>
            <extracomment>ImgFrBgAdHoc</extracomment>
            <translation>„Auto“ passt in den meisten Wohnungen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head settings</source>
            <extracomment>ImgFrBgAdHoc</extracomment>
            <translation>Einstellungen für direktes Spielen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band and the channel both adapters use. Auto lets the adapter pick a free channel.</source>
            <extracomment>ImgFrBgAdHoc2</extracomment>
            <translation>Wählen Sie Band und Kanal beider Adapter. Mit „Auto“ sucht der Adapter einen freien Kanal.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The same on both adapters</source>
            <extracomment>ImgFrBgAdHoc2</extracomment>
            <translation>Auf beiden Adaptern gleich</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Band</source>
            <extracomment>ImgFrBgAdHoc2</extracomment>
            <translation>Band</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Next to save the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>Der Adapter wird wie unten gezeigt eingerichtet. „Weiter“ speichert; danach startet der Adapter neu, was etwa eine Minute dauert. „Zurück“ ändert etwas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless network</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>Funknetzwerk</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter address</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>Adapteradresse</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network type</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>Netzwerktyp</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>Subnetz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>DNS 1</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>DNS 1</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>DNS 2</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>DNS 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check your settings</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>Einstellungen prüfen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Save to store the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>ImgFrBgConfirm2</extracomment>
            <translation>Der Adapter wird wie unten gezeigt eingerichtet. „Speichern“ sichert; danach startet der Adapter neu, was etwa eine Minute dauert. „Zurück“ ändert etwas.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose how the adapter joins your wireless network.</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>Wählen Sie, wie der Adapter Ihrem Funknetzwerk beitritt.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router has a WPS button or a WPS PIN, the adapter gets the network settings straight from the router. No typing needed.</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>Hat Ihr Router eine WPS-Taste oder eine WPS-PIN, erhält der Adapter die Einstellungen direkt vom Router. Ohne Tippen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose from a list</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>Aus einer Liste wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>See the wireless networks around the adapter, pick yours and type its password.</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>Sehen Sie die Funknetzwerke in der Nähe, wählen Sie Ihres und geben Sie sein Kennwort ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How do you want to connect?</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>Wie möchten Sie verbinden?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup is complete</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>Einrichtung fertig</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your gaming adapter is connected to your wireless network and ready to play.</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>Ihr Gaming-Adapter ist mit Ihrem Funknetzwerk verbunden und spielbereit.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Finish to close the wizard.</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>„Fertig“ schließt den Assistenten.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Register Online to register your adapter and hear about updates.</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>Mit „Online registrieren“ erfahren Sie von Updates.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose whether two consoles play directly with each other, or your console goes online.</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Wählen Sie, ob zwei Konsolen direkt miteinander spielen oder Ihre Konsole online geht.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Two consoles play directly, without a router.</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Zwei Konsolen spielen direkt, ohne Router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Direkt</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console goes online through your wireless router.</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Ihre Konsole geht über Ihren WLAN-Router online.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Console to internet</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Konsole ins Internet</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you play?</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Wie möchten Sie spielen?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Give the link between the two adapters a name and pick its channel. Use the same on both adapters.</source>
            <extracomment>ImgFrBgHProfSSIDA</extracomment>
            <translation>Geben Sie der Verbindung der beiden Adapter einen Namen und wählen Sie den Kanal. Auf beiden gleich.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 GHz channels</source>
            <extracomment>ImgFrBgHProfSSIDA</extracomment>
            <translation>5-GHz-Kanäle</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (5 GHz)</source>
            <extracomment>ImgFrBgHProfSSIDA</extracomment>
            <translation>Direktnetzwerk benennen (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz channels</source>
            <extracomment>ImgFrBgHProfSSIDG</extracomment>
            <translation>2,4-GHz-Kanäle</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (2.4 GHz)</source>
            <extracomment>ImgFrBgHProfSSIDG</extracomment>
            <translation>Direktnetzwerk benennen (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters must use the same band.</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>Beide Adapter müssen dasselbe Band nutzen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded.</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>Schnell und weniger belegt.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range.</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>Größere Reichweite.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>Band wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters need the same wireless settings. Choose how this adapter gets them.</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Beide Adapter brauchen dieselben Funkeinstellungen. Wählen Sie, wie dieser Adapter sie erhält.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set this adapter up first, then the other one.</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Erst diesen Adapter einrichten, dann den anderen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Create the settings for both adapters</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Einstellungen für beide Adapter erzeugen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use the name and channel of the other adapter.</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Name und Kanal des anderen Adapters verwenden.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the settings by hand</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Einstellungen von Hand eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up head-to-head play</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Direktes Spielen einrichten</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 1 of 5</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>Schritt 1 von 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the power socket on the back of the gaming adapter, then into a wall outlet.</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>Stecken Sie das Netzteil in die Strombuchse auf der Rückseite des Gaming-Adapters und dann in eine Steckdose.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light comes on. Give the adapter about 30 seconds to start up.</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>Die Power-Leuchte geht an. Geben Sie dem Adapter etwa 30 Sekunden zum Starten.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use only the power adapter that came in the box.</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>Verwenden Sie nur das mitgelieferte Netzteil.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 1 of 2</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>Letzte Schritte: 1 von 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your game console</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>Spielkonsole anschließen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Unplug the Ethernet cable from your computer and plug it into your game console's network port. Leave the adapter switched on.</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>Ziehen Sie das Ethernet-Kabel vom Computer ab und stecken Sie es in den Netzwerkanschluss Ihrer Spielkonsole. Lassen Sie den Adapter eingeschaltet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>You can switch your computer's Wi-Fi back on now.</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>Sie können das WLAN Ihres Computers jetzt wieder einschalten.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 2 of 2</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>Letzte Schritte: 2 von 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up your console</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>Konsole einrichten</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>On your game console, open the network settings, choose a wired connection and let it get its settings automatically. Then run the console's connection test.</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>Öffnen Sie an der Konsole die Netzwerkeinstellungen, wählen Sie eine Kabelverbindung mit automatischen Einstellungen und starten Sie den Verbindungstest.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console now goes online through the adapter's wireless link.</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>Ihre Konsole geht jetzt über die Funkverbindung des Adapters online.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 2 of 5</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>Schritt 2 von 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your computer</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>Computer anschließen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Take the Ethernet cable that came with the adapter. Plug one end into the adapter's LAN port and the other end into your computer's network port.</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>Nehmen Sie das mitgelieferte Ethernet-Kabel. Stecken Sie ein Ende in den LAN-Anschluss des Adapters und das andere in den Netzwerkanschluss Ihres Computers.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard reaches the adapter through this cable. At the end of setup you move the cable to your game console.</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>Über dieses Kabel erreicht der Assistent den Adapter. Am Ende stecken Sie das Kabel an Ihre Spielkonsole um.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 3 of 5</source>
            <extracomment>ImgFrBgInstruction3</extracomment>
            <translation>Schritt 3 von 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Look at the front of the adapter. The Power light should be on, and the LAN light on or flashing.</source>
            <extracomment>ImgFrBgInstruction3</extracomment>
            <translation>Sehen Sie auf die Vorderseite des Adapters. Die Power-Leuchte sollte an sein, die LAN-Leuchte an oder blinkend.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>LAN light off? Check that both ends of the cable are pushed in until they click, and that your computer is switched on.</source>
            <extracomment>ImgFrBgInstruction3</extracomment>
            <translation>LAN-Leuchte aus? Prüfen Sie, ob beide Kabelenden hörbar eingerastet sind und ob Ihr Computer eingeschaltet ist.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 4 of 5</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>Schritt 4 von 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare your computer</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>Computer vorbereiten</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your computer must be on the same network as the adapter. If it is also connected by Wi-Fi, switch Wi-Fi off until setup is finished.</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>Ihr Computer muss im selben Netzwerk sein wie der Adapter. Ist er auch per WLAN verbunden, schalten Sie WLAN bis zum Ende der Einrichtung aus.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your firewall asks whether the Setup Wizard may use the network, allow it.</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>Fragt Ihre Firewall, ob der Assistent das Netzwerk nutzen darf, erlauben Sie es.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 5 of 5</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>Schritt 5 von 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find your adapter</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>Bereit, den Adapter zu suchen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for the adapter on your network and signs in to it.</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>Klicken Sie auf „Weiter“. Der Assistent sucht den Adapter in Ihrem Netzwerk und meldet sich an.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If you are asked for a password, enter the adapter's password. A new adapter uses the factory password printed on its label.</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>Werden Sie nach einem Kennwort gefragt, geben Sie das Kennwort des Adapters ein. Ein neuer Adapter hat das Werkskennwort von seinem Etikett.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Something missed? Go through the steps again.</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>Etwas übersehen? Schritte erneut ansehen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter needs its own address on your network. Most home routers hand one out automatically.</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Der Adapter braucht eine eigene Adresse in Ihrem Netzwerk. Die meisten Heimrouter vergeben sie automatisch.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Recommended for most home networks.</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Für die meisten Heimnetzwerke empfohlen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Get an address automatically (DHCP)</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Adresse automatisch beziehen (DHCP)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Only when your network has no DHCP server.</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Nur wenn Ihr Netzwerk keinen DHCP-Server hat.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use a fixed address</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Feste Adresse verwenden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>For example 192.168.1.50</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Zum Beispiel 192.168.1.50</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Filled in for you when left empty</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Wird ergänzt, wenn leer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Usually your router's address</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Meist die Adresse Ihres Routers</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Default gateway</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Standardgateway</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How does the adapter get its address?</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Wie erhält der Adapter seine Adresse?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please read the license agreement for the adapter and its setup software. You need to accept it to continue.</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>Bitte lesen Sie den Lizenzvertrag für den Adapter und seine Software. Sie müssen ihn annehmen, um fortzufahren.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Scroll to read the whole agreement, then tick the box below it.</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>Scrollen Sie bis zum Ende und kreuzen Sie dann das Feld darunter an.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>I accept the terms of the license agreement</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>Ich nehme die Bedingungen des Lizenzvertrags an</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>License agreement</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>Lizenzvertrag</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has joined your wireless network. Click Next for the last steps: connecting your game console.</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>Der Adapter ist Ihrem Funknetzwerk beigetreten. Klicken Sie auf „Weiter“ für die letzten Schritte: die Spielkonsole anschließen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connected</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>Verbunden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Signal</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>Signal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Quality</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>Qualität</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter is connected</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>Ihr Adapter ist verbunden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter could not join the wireless network. Check that your router is switched on and within reach, and that you chose the right network. Click Back to start again.</source>
            <extracomment>ImgFrBgLinkStatusFail1</extracomment>
            <translation>Der Adapter konnte dem Funknetzwerk nicht beitreten. Prüfen Sie, ob Ihr Router an und in Reichweite ist und ob Sie das richtige Netzwerk gewählt haben. „Zurück“ beginnt neu.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is not connected</source>
            <extracomment>ImgFrBgLinkStatusFail1</extracomment>
            <translation>Der Adapter ist nicht verbunden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The password or key may be wrong, or the security type may not match your router's. Check them (they are case-sensitive) and click Back to try again.</source>
            <extracomment>ImgFrBgLinkStatusFail2</extracomment>
            <translation>Kennwort oder Schlüssel sind vielleicht falsch, oder die Sicherheit passt nicht zum Router. Prüfen Sie beides (Groß- und Kleinschreibung zählt) und klicken Sie auf „Zurück“.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The network did not let the adapter in</source>
            <extracomment>ImgFrBgLinkStatusFail2</extracomment>
            <translation>Das Netzwerk hat den Adapter abgewiesen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the settings from your router. Press the router's WPS button within two minutes of starting, and make sure no other device uses WPS at the same time. Click Back to try again.</source>
            <extracomment>ImgFrBgLinkStatusFailPBC</extracomment>
            <translation>Der Adapter hat die Einstellungen nicht vom Router erhalten. Drücken Sie die WPS-Taste des Routers binnen zwei Minuten und sorgen Sie dafür, dass kein anderes Gerät gleichzeitig WPS nutzt. „Zurück“ versucht es erneut.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS push-button setup did not finish</source>
            <extracomment>ImgFrBgLinkStatusFailPBC</extracomment>
            <translation>WPS per Tastendruck ist nicht fertig geworden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router did not accept the adapter's PIN in time. Enter the PIN exactly as shown and start WPS on the router within two minutes. Click Back to try again.</source>
            <extracomment>ImgFrBgLinkStatusFailPIN</extracomment>
            <translation>Ihr Router hat die PIN des Adapters nicht rechtzeitig angenommen. Geben Sie die PIN genau wie gezeigt ein und starten Sie WPS am Router binnen zwei Minuten. „Zurück“ versucht es erneut.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS PIN setup did not finish</source>
            <extracomment>ImgFrBgLinkStatusFailPIN</extracomment>
            <translation>WPS mit PIN ist nicht fertig geworden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter still uses its factory password. Choose a new one so that nobody else can change its settings. The adapter starts using it when your settings are saved.</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Ihr Adapter verwendet noch das Werkskennwort. Wählen Sie ein neues, damit niemand sonst die Einstellungen ändern kann. Es gilt, sobald Ihre Einstellungen gespeichert sind.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passwords are case-sensitive. Keep the new one in a safe place: you need it to change the adapter's settings later.</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Groß- und Kleinschreibung zählt. Bewahren Sie das Kennwort sicher auf: Sie brauchen es, um später Einstellungen zu ändern.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type it once more</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Noch einmal eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm password</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Remember the password on this computer</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Kennwort auf diesem Computer speichern</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose a new adapter password</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Neues Adapterkennwort wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter can connect a game console to a wireless network, or give a wired network its own wireless access point.</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>Der Adapter verbindet eine Spielkonsole mit einem Funknetzwerk oder gibt einem Kabelnetzwerk einen eigenen Access Point.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adds wireless to your wired network.</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>Bringt WLAN in Ihr Kabelnetzwerk.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>Access Point</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connects your game console to a wireless network.</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>Verbindet Ihre Spielkonsole mit einem Funknetzwerk.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gaming adapter</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>Gaming-Adapter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you use the adapter?</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>Wie nutzen Sie den Adapter?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA or WPA2 network. It is case-sensitive.</source>
            <extracomment>ImgFrBgPSK1</extracomment>
            <translation>Geben Sie das Kennwort (Passphrase) Ihres WPA- oder WPA2-Netzwerks ein. Groß- und Kleinschreibung zählt.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits</source>
            <extracomment>ImgFrBgPSK1</extracomment>
            <translation>8 bis 63 Zeichen oder 64 Hex-Ziffern</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network password</source>
            <extracomment>ImgFrBgPSK1</extracomment>
            <translation>Netzwerkkennwort eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA2 network. It is case-sensitive.</source>
            <extracomment>ImgFrBgPSK2</extracomment>
            <translation>Geben Sie das Kennwort (Passphrase) Ihres WPA2-Netzwerks ein. Groß- und Kleinschreibung zählt.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA2 password</source>
            <extracomment>ImgFrBgPSK2</extracomment>
            <translation>WPA2-Kennwort eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router supports Wi-Fi Protected Setup, the adapter can take the network's security settings from it.</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>Unterstützt Ihr Router Wi-Fi Protected Setup, kann der Adapter die Sicherheitseinstellungen von ihm übernehmen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Quick: press a button on the router.</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>Schnell: eine Taste am Router drücken.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Without WPS</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>Ohne WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the security settings yourself.</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>Sicherheit selbst eingeben.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up security with WPS?</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>Sicherheit mit WPS einrichten?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Find the WPS button on your router. It is often marked WPS or shows two curved arrows.</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>Suchen Sie die WPS-Taste an Ihrem Router. Sie trägt oft die Aufschrift WPS oder zwei gebogene Pfeile.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press it. Some routers need it held for a few seconds; see the router's guide.</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>Drücken Sie sie. Manche Router wollen sie einige Sekunden gehalten; siehe Handbuch des Routers.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click Next here.</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>Klicken Sie binnen zwei Minuten hier auf „Weiter“.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>Drücken Sie die WPS-Taste am Router</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the security settings from your router in time. Click Back to try again, or set up the security yourself.</source>
            <extracomment>ImgFrBgSPWPSFail</extracomment>
            <translation>Der Adapter hat die Sicherheitseinstellungen nicht rechtzeitig vom Router erhalten. „Zurück“ versucht es erneut, oder Sie richten die Sicherheit selbst ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS did not finish</source>
            <extracomment>ImgFrBgSPWPSFail</extracomment>
            <translation>WPS ist nicht fertig geworden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the name (SSID) of the wireless network the adapter should join, exactly as your router shows it. Names are case-sensitive.</source>
            <extracomment>ImgFrBgSSID</extracomment>
            <translation>Geben Sie den Namen (SSID) des Funknetzwerks genau so ein, wie Ihr Router ihn zeigt. Groß- und Kleinschreibung zählt.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (SSID)</source>
            <extracomment>ImgFrBgSSID</extracomment>
            <translation>Netzwerkname (SSID)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>What is your network called?</source>
            <extracomment>ImgFrBgSSID</extracomment>
            <translation>Wie heißt Ihr Netzwerk?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the security that is set on your router. You find it in the router's wireless settings, usually next to the network password.</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>Wählen Sie die Sicherheit, die am Router eingestellt ist. Sie steht in den WLAN-Einstellungen des Routers, meist beim Netzwerkkennwort.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The most common. Uses a password of 8 to 63 characters.</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>Am häufigsten. Kennwort mit 8 bis 63 Zeichen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA or WPA2 Personal</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>WPA oder WPA2 Personal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Older routers. Uses a key of 10 or 26 digits, or a passphrase.</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>Ältere Router. Schlüssel mit 10 oder 26 Ziffern oder eine Passphrase.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>WEP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not recommended: anyone nearby can use the network.</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>Nicht empfohlen: Jeder in der Nähe kann das Netzwerk nutzen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No security</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>Keine Sicherheit</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which security does your network use?</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>Welche Sicherheit nutzt Ihr Netzwerk?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the network's security</source>
            <extracomment>ImgFrBgSecurity2</extracomment>
            <translation>Sicherheit des Netzwerks wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA or WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>ImgFrBgSetPSK1</extracomment>
            <translation>Dieses Netzwerk ist mit WPA oder WPA2 geschützt. Geben Sie sein Kennwort (Passphrase) ein: dasselbe wie auf Ihren anderen Geräten.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits. Passwords are case-sensitive.</source>
            <extracomment>ImgFrBgSetPSK1</extracomment>
            <translation>8 bis 63 Zeichen oder 64 Hex-Ziffern. Groß- und Kleinschreibung zählt.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>ImgFrBgSetPSK2</extracomment>
            <translation>Dieses Netzwerk ist mit WPA2 geschützt. Geben Sie sein Kennwort (Passphrase) ein: dasselbe wie auf Ihren anderen Geräten.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WEP. Type its passphrase, or type one key exactly as it is set on your router.</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>Dieses Netzwerk ist mit WEP geschützt. Geben Sie seine Passphrase ein oder einen Schlüssel genau wie im Router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>or</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>oder</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 or 13 characters, or 10 or 26 hex digits</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>5 oder 13 Zeichen, oder 10 oder 26 Hex-Ziffern</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network's WEP key</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>WEP-Schlüssel des Netzwerks eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the keys, or type the key exactly as it is set on your router.</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Geben Sie eine Passphrase ein, um die Schlüssel zu erzeugen, oder den Schlüssel genau wie im Router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA2 protects your network much better than WEP. If your router offers WPA2, consider switching to it.</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>WPA2 schützt Ihr Netzwerk viel besser als WEP. Bietet Ihr Router WPA2, wechseln Sie am besten dazu.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>64-bit keys have 10 digits, 128-bit keys 26</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>64 Bit: 10 Ziffern, 128 Bit: 26</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Optional: creates the keys for you</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Optional: erzeugt die Schlüssel</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Digits 0-9 and letters A-F</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Ziffern 0-9 und Buchstaben A-F</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The key your router uses, usually 1</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Der Schlüssel Ihres Routers, meist 1</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key number</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Schlüsselnummer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave it on Auto if unsure</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Im Zweifel auf „Auto“ lassen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Authentication</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Authentifizierung</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WEP key</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>WEP-Schlüssel eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has looked for wireless networks nearby. Select yours and click Connect. Not in the list? Click Refresh to look again, or Manual Setup to type its details.</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>Der Adapter hat nach Funknetzwerken gesucht. Wählen Sie Ihres und klicken Sie auf „Verbinden“. Nicht dabei? „Aktualisieren“ sucht erneut, „Manuell“ lässt Sie die Daten eingeben.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>GHz</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ch</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>Kan.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click a heading to sort the list by it.</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>Klicken Sie auf eine Spalte, um danach zu sortieren.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Networks the adapter can see</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>Netzwerke, die der Adapter sieht</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose your wireless network</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>Funknetzwerk wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption your router uses and type the network's password (passphrase).</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>Wählen Sie die Verschlüsselung Ihres Routers und geben Sie das Netzwerkkennwort (Passphrase) ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave TKIP or AES if unsure</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>Im Zweifel TKIP oder AES lassen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hex digits</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>8 bis 63 Zeichen oder 64 Hex-Ziffern</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA password</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>WPA-Kennwort eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both ways give the adapter your network's settings. Choose the one your router offers.</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>Beide Wege geben dem Adapter die Einstellungen Ihres Netzwerks. Wählen Sie den, den Ihr Router bietet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router.</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>Drücken Sie die WPS-Taste an Ihrem Router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Push button</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>Tastendruck</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the adapter's PIN into your router's settings page.</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>Geben Sie die PIN des Adapters auf der Einstellungsseite Ihres Routers ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>PIN</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>PIN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose a WPS method</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>WPS-Methode wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click OK here. The adapter then gets the settings from your router.</source>
            <extracomment>ImgFrBgWPSPBC</extracomment>
            <translation>Klicken Sie binnen zwei Minuten hier auf „OK“. Der Adapter holt sich dann die Einstellungen vom Router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Help</source>
            <extracomment>ImgFrBgWPSPBC</extracomment>
            <translation>Hilfe</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not sure where the button is? The user guide shows you.</source>
            <extracomment>ImgFrBgWPSPBC</extracomment>
            <translation>Wo ist die Taste? Das Benutzerhandbuch zeigt es.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router lets the adapter in when you give it this PIN.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>Ihr Router lässt den Adapter herein, wenn Sie ihm diese PIN geben.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter PIN</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>Adapter-PIN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open your router's settings page in a web browser and go to its WPS section.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>Öffnen Sie die Einstellungsseite Ihres Routers im Browser und gehen Sie zum Bereich WPS.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the PIN method and enter the PIN shown above.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>Wählen Sie die PIN-Methode und geben Sie die PIN von oben ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start WPS on the router, then click Next here within two minutes.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>Starten Sie WPS am Router und klicken Sie binnen zwei Minuten hier auf „Weiter“.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the adapter's PIN in your router</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>PIN des Adapters im Router eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is getting the settings from your router. Then it saves them and restarts, which can take up to two minutes. Please leave the adapter switched on.</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>Der Adapter holt sich die Einstellungen vom Router. Dann speichert er sie und startet neu, was bis zu zwei Minuten dauern kann. Bitte lassen Sie den Adapter eingeschaltet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Progress</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>Fortschritt</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard goes on by itself when it is done.</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>Danach geht es von selbst weiter.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connecting with WPS</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>Verbindung mit WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This wizard connects your dual-band gaming adapter to your wireless network, so your game console can go online without a long cable.</source>
            <extracomment>ImgFrBgWelcome</extracomment>
            <translation>Dieser Assistent verbindet Ihren Dualband-Gaming-Adapter mit Ihrem Funknetzwerk, damit Ihre Spielkonsole ohne langes Kabel online gehen kann.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>It takes about five minutes. Keep the name and password of your wireless network at hand.</source>
            <extracomment>ImgFrBgWelcome</extracomment>
            <translation>Das dauert etwa fünf Minuten. Halten Sie Namen und Kennwort Ihres Funknetzwerks bereit.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The User Guide explains every step in more detail.</source>
            <extracomment>ImgFrBgWelcome</extracomment>
            <translation>Das Benutzerhandbuch erklärt jeden Schritt genauer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band routers send on 2.4 GHz and on 5 GHz. Pick the band of your network.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>Dualband-Router senden auf 2,4 GHz und auf 5 GHz. Wählen Sie das Band Ihres Netzwerks.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter uses whichever band it finds.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>Der Adapter nutzt das Band, das er findet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz or 5 GHz</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>2,4 GHz oder 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded; shorter range.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>Schnell und weniger belegt; geringere Reichweite.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range; works with every router.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>Größere Reichweite; geht mit jedem Router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which band does your network use?</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>Welches Band nutzt Ihr Netzwerk?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please wait a moment</source>
            <extracomment>ImgProgAPTitle1</extracomment>
            <translation>Bitte einen Moment warten</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Searching for adapters</source>
            <extracomment>ImgProgAPTitle1</extracomment>
            <translation>Adapter werden gesucht</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This can take a minute</source>
            <extracomment>ImgProgAPTitle2</extracomment>
            <translation>Das kann eine Minute dauern</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Saving the access point</source>
            <extracomment>ImgProgAPTitle2</extracomment>
            <translation>Access Point wird gespeichert</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Signing in to the adapter</source>
            <extracomment>ImgProgTitle1</extracomment>
            <translation>Anmeldung am Adapter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Keep the adapter switched on</source>
            <extracomment>ImgProgTitle2</extracomment>
            <translation>Adapter nicht ausschalten</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setting up the adapter</source>
            <extracomment>ImgProgTitle2</extracomment>
            <translation>Adapter wird eingerichtet</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not connected</source>
            <extracomment>_linkDown</extracomment>
            <translation>Nicht verbunden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Power</source>
            <extracomment>illustrations</extracomment>
            <translation>Power</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>LAN</source>
            <extracomment>illustrations</extracomment>
            <translation>LAN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless</source>
            <extracomment>illustrations</extracomment>
            <translation>WLAN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>on</source>
            <extracomment>illustrations</extracomment>
            <translation>an</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>may flash</source>
            <extracomment>illustrations</extracomment>
            <translation>kann blinken</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS button</source>
            <extracomment>illustrations</extracomment>
            <translation>WPS-Taste</translation>
        </message>
    </context>
</TS>
