<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>Skin</name>
        <message>
            <location filename="../pictures.json"/>
            <source>Gaming Adapter Setup</source>
            <extracomment>Page ImgBgMain1 and 64 more; 300 px wide</extracomment>
            <translation>Gaming-Adapter einrichten</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless  ·  2.4 GHz and 5 GHz</source>
            <extracomment>Page ImgBgMain1 and 64 more; 300 px wide</extracomment>
            <translation>Dualband-WLAN  ·  2,4 GHz und 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless gaming adapter  ·  Setup Wizard</source>
            <extracomment>Page ImgBgMain1 and 42 more; 670 px wide</extracomment>
            <translation>Dualband-WLAN-Gaming-Adapter  ·  Einrichtungsassistent</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Welcome</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>Start</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>Vorbereiten</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>Netzwerk</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>Verbinden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Finish</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>Fertig</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Manual Setup</source>
            <extracomment>Button face ImgAdvSetupH and 2 more; 130 px wide</extracomment>
            <translation>Manuell einrichten</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the new password for the adapter twice.</source>
            <extracomment>Dialog ImgBgChangePW; 263 px wide</extracomment>
            <translation>Geben Sie das neue Kennwort für den Adapter zweimal ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New password</source>
            <extracomment>Dialog ImgBgChangePW and 1 more; 98 px wide</extracomment>
            <translation>Kennwort</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm</source>
            <extracomment>Dialog ImgBgChangePW; 98 px wide</extracomment>
            <translation>Bestätigung</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters. Case-sensitive.</source>
            <extracomment>Dialog ImgBgChangePW; 150 px wide</extracomment>
            <translation>Bis zu 15 Zeichen. Groß-/Kleinschreibung beachten.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Change password</source>
            <extracomment>Dialog ImgBgChangePW; 247 px wide</extracomment>
            <translation>Kennwort ändern</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup Wizard</source>
            <extracomment>Page ImgBgMain1 and 1 more; 184 px wide</extracomment>
            <translation>Einrichtungsassistent</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your dual-band wireless gaming adapter to your wireless network.</source>
            <extracomment>Page ImgBgMain1; 410 px wide</extracomment>
            <translation>Verbinden Sie Ihren Dualband-WLAN-Gaming-Adapter mit Ihrem WLAN.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the password of your gaming adapter to sign in.</source>
            <extracomment>Dialog ImgBgPassword; 230 px wide</extracomment>
            <translation>Melden Sie sich mit dem Adapterkennwort an.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Password</source>
            <extracomment>Dialog ImgBgPassword and 8 more; 88 px wide</extracomment>
            <translation>Kennwort</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>A new adapter uses the factory password printed on its label. Passwords are case-sensitive.</source>
            <extracomment>Dialog ImgBgPassword; 230 px wide</extracomment>
            <translation>Ein neuer Adapter verwendet das Werkskennwort, das auf seinem Etikett steht. Achten Sie auf Groß- und Kleinschreibung.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter password</source>
            <extracomment>Dialog ImgBgPassword; 214 px wide</extracomment>
            <translation>Adapterkennwort</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter.</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 230 px wide</extracomment>
            <translation>Der Assistent erreicht den Adapter nicht.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the adapter switched on?</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 214 px wide</extracomment>
            <translation>Ist der Adapter eingeschaltet?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the cable plugged in at both ends?</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 214 px wide</extracomment>
            <translation>Ist das Kabel an beiden Enden eingesteckt?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is your computer on the same network?</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 214 px wide</extracomment>
            <translation>Ist Ihr Computer im selben Netzwerk?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Continue to try again.</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 230 px wide</extracomment>
            <translation>Klicken Sie dann auf „Fortfahren“.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter not found</source>
            <extracomment>Dialog ImgBgWarningNoAdapter and 1 more; 157 px wide</extracomment>
            <translation>Kein Adapter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter. Check its power and its cable, then click Continue.</source>
            <extracomment>Dialog ImgBgWarningNoAdapter2; 177 px wide</extracomment>
            <translation>Der Assistent erreicht den Adapter nicht. Prüfen Sie Stromversorgung und Kabel und klicken Sie dann auf „Fortfahren“.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not accept the password.</source>
            <extracomment>Dialog ImgBgWarningPW; 230 px wide</extracomment>
            <translation>Der Adapter hat das Kennwort nicht angenommen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check it and try again; passwords are case-sensitive. Forgotten it? Reset the adapter to its factory settings as the user guide describes.</source>
            <extracomment>Dialog ImgBgWarningPW; 230 px wide</extracomment>
            <translation>Prüfen Sie das Kennwort und versuchen Sie es erneut; achten Sie auf Groß- und Kleinschreibung. Vergessen? Setzen Sie den Adapter wie im Handbuch beschrieben auf Werkseinstellungen zurück.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wrong password</source>
            <extracomment>Dialog ImgBgWarningPW; 214 px wide</extracomment>
            <translation>Falsches Kennwort</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network has no security.</source>
            <extracomment>Dialog ImgBgWarningSecrity; 230 px wide</extracomment>
            <translation>Ungesichertes Netzwerk.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Anyone nearby can use it and may see what you send over it. Connect anyway?</source>
            <extracomment>Dialog ImgBgWarningSecrity; 230 px wide</extracomment>
            <translation>Jeder in der Nähe kann es nutzen und möglicherweise mitlesen, was Sie darüber senden. Trotzdem verbinden?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Don't show this warning again</source>
            <extracomment>Dialog ImgBgWarningSecrity; 214 px wide</extracomment>
            <translation>Diese Warnung nicht mehr anzeigen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open network</source>
            <extracomment>Dialog ImgBgWarningSecrity; 214 px wide</extracomment>
            <translation>Offenes Netzwerk</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Back</source>
            <extracomment>Button face ImgBtnBackH and 5 more; 48 px wide</extracomment>
            <translation>Zurück</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Cancel</source>
            <extracomment>Button face ImgBtnCancelN and 4 more; 74 px wide</extracomment>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect</source>
            <extracomment>Button face ImgBtnConnectN and 4 more; 70 px wide</extracomment>
            <translation>Verbinden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Continue</source>
            <extracomment>Button face ImgBtnContinueH and 1 more; 74 px wide</extracomment>
            <translation>Fortfahren</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter</source>
            <extracomment>Button face ImgBtnEnterN and 1 more; 50 px wide</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Exit</source>
            <extracomment>Button face ImgBtnExit2H and 5 more; 60 px wide</extracomment>
            <translation>Beenden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Finish</source>
            <extracomment>Button face ImgBtnFinishH and 2 more; 86 px wide</extracomment>
            <translation>Fertig</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Next</source>
            <extracomment>Button face ImgBtnNextH and 2 more; 71 px wide</extracomment>
            <translation>Weiter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No</source>
            <extracomment>Button face ImgBtnNoH and 1 more; 66 px wide</extracomment>
            <translation>Nein</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>OK</source>
            <extracomment>Button face ImgBtnOkN and 2 more; 67 px wide</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Register Online</source>
            <extracomment>Button face ImgBtnOnlineRegH and 2 more; 136 px wide</extracomment>
            <translation>Online registrieren</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Refresh</source>
            <extracomment>Button face ImgBtnRefreshN and 4 more; 70 px wide</extracomment>
            <translation>Suchen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Review Steps</source>
            <extracomment>Button face ImgBtnReviewH and 1 more; 139 px wide</extracomment>
            <translation>Schritte ansehen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Save</source>
            <extracomment>Button face ImgBtnSaveH and 2 more; 69 px wide</extracomment>
            <translation>Speichern</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip</source>
            <extracomment>Button face ImgBtnSkip2H and 2 more; 55 px wide</extracomment>
            <translation>Weiter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip WPS</source>
            <extracomment>Button face ImgBtnSkipH and 1 more; 115 px wide</extracomment>
            <translation>Ohne WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start Setup</source>
            <extracomment>Button face ImgBtnStartH and 1 more; 188 px wide</extracomment>
            <translation>Einrichtung starten</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>User Guide</source>
            <extracomment>Button face ImgBtnUGH and 2 more; 111 px wide</extracomment>
            <translation>Handbuch</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use WPS</source>
            <extracomment>Page ImgFrBgSPSelectWPS and 3 more; 169 px wide</extracomment>
            <translation>WPS verwenden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Yes</source>
            <extracomment>Button face ImgBtnYesN and 1 more; 66 px wide</extracomment>
            <translation>Ja</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>These adapters were found on your network. Select one to see its settings.</source>
            <extracomment>Page ImgFrBgAPDevList; 532 px wide</extracomment>
            <translation>Diese Adapter wurden in Ihrem Netzwerk gefunden. Wählen Sie einen aus, um seine Einstellungen anzuzeigen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapters</source>
            <extracomment>Page ImgFrBgAPDevList; 152 px wide</extracomment>
            <translation>Adapter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Domain</source>
            <extracomment>Page ImgFrBgAPDevList; 102 px wide</extracomment>
            <translation>Domäne</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Firmware</source>
            <extracomment>Page ImgFrBgAPDevList; 102 px wide</extracomment>
            <translation>Firmware</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>MAC address</source>
            <extracomment>Page ImgFrBgAPDevList; 102 px wide</extracomment>
            <translation>MAC-Adresse</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 GHz</source>
            <extracomment>Page ImgFrBgWlMode and 3 more; 120 px wide</extracomment>
            <translation>5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz</source>
            <extracomment>Page ImgFrBgWlMode and 3 more; 128 px wide</extracomment>
            <translation>2,4 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>SSID</source>
            <extracomment>Page ImgFrBgAPDevList; 72 px wide</extracomment>
            <translation>SSID</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel</source>
            <comment>device list</comment>
            <extracomment>Page ImgFrBgAPDevList; 72 px wide</extracomment>
            <translation>Kanal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security</source>
            <comment>device list</comment>
            <extracomment>Page ImgFrBgAPDevList; 72 px wide</extracomment>
            <translation>Sicherheit</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the adapter to set up</source>
            <extracomment>Page ImgFrBgAPDevList; 532 px wide</extracomment>
            <translation>Adapter zum Einrichten wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug one end of the Ethernet cable into the adapter and the other end into a free LAN port of your router.</source>
            <extracomment>Page ImgFrBgAPInst2; 250 px wide</extracomment>
            <translation>Stecken Sie ein Ende des Ethernet-Kabels in den Adapter und das andere in einen freien LAN-Anschluss Ihres Routers.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the adapter to your router</source>
            <extracomment>Page ImgFrBgAPInst2; 532 px wide</extracomment>
            <translation>Adapter mit dem Router verbinden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the gaming adapter and into a wall outlet. Wait about 30 seconds while it starts.</source>
            <extracomment>Page ImgFrBgAPInst3; 250 px wide</extracomment>
            <translation>Stecken Sie das Netzteil in den Gaming-Adapter und in eine Steckdose. Warten Sie etwa 30 Sekunden, bis er gestartet ist.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the power</source>
            <extracomment>Page ImgFrBgAPInst3 and 1 more; 360 px wide</extracomment>
            <translation>Strom anschließen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light should be on and the LAN light on or flashing.</source>
            <extracomment>Page ImgFrBgAPInst4; 250 px wide</extracomment>
            <translation>Die Power-Leuchte sollte leuchten und die LAN-Leuchte leuchten oder blinken.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the lights</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 360 px wide</extracomment>
            <translation>Leuchten prüfen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for adapters on your network.</source>
            <extracomment>Page ImgFrBgAPInst5; 250 px wide</extracomment>
            <translation>Klicken Sie auf „Weiter“. Der Assistent sucht Adapter in Ihrem Netzwerk.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Go through the steps again.</source>
            <extracomment>Page ImgFrBgAPInst5; 283 px wide</extracomment>
            <translation>Gehen Sie die Schritte noch einmal durch.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find the adapter</source>
            <extracomment>Page ImgFrBgAPInst5; 532 px wide</extracomment>
            <translation>Bereit, den Adapter zu suchen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point, set its password and choose how it gets its address.</source>
            <extracomment>Page ImgFrBgAPProfBasic; 532 px wide</extracomment>
            <translation>Geben Sie dem Access Point einen Namen, legen Sie sein Kennwort fest und wählen Sie, wie er seine Adresse erhält.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 32 characters</source>
            <extracomment>Page ImgFrBgSSID and 5 more; 222 px wide</extracomment>
            <translation>Bis zu 32 Zeichen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Device name</source>
            <extracomment>Page ImgFrBgAPProfBasic and 1 more; 110 px wide</extracomment>
            <translation>Gerätename</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters</source>
            <extracomment>Page ImgFrBgAPProfBasic and 1 more; 230 px wide</extracomment>
            <translation>Bis zu 15 Zeichen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Automatic or a fixed address</source>
            <extracomment>Page ImgFrBgAPProfBasic; 230 px wide</extracomment>
            <translation>Automatisch oder feste Adresse</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Address</source>
            <extracomment>Page ImgFrBgAPProfBasic; 110 px wide</extracomment>
            <translation>Adresse</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>IP address</source>
            <extracomment>Page ImgFrBgInternet and 5 more; 86 px wide</extracomment>
            <translation>IP-Adresse</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet mask</source>
            <extracomment>Page ImgFrBgInternet and 2 more; 110 px wide</extracomment>
            <translation>Subnetzmaske</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gateway</source>
            <extracomment>Page ImgFrBgConfirm and 2 more; 86 px wide</extracomment>
            <translation>Gateway</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point basics</source>
            <extracomment>Page ImgFrBgAPProfBasic; 532 px wide</extracomment>
            <translation>Grundeinstellungen des Access Points</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current and new settings of the access point. Save stores the new ones.</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 532 px wide</extracomment>
            <translation>Aktuelle und neue Access-Point-Einstellungen. Klicken Sie auf „Speichern“.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 170 px wide</extracomment>
            <translation>Aktuell</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 170 px wide</extracomment>
            <translation>Neu</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Netzwerkname (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Kanal (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Sicherheit (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Netzwerkname (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Kanal (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Sicherheit (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the access point settings</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 532 px wide</extracomment>
            <translation>Einstellungen des Access Points prüfen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the key, or type the key itself.</source>
            <extracomment>Page ImgFrBgAPProfWEPA and 1 more; 532 px wide</extracomment>
            <translation>Geben Sie eine Passphrase ein, um den Schlüssel zu erzeugen, oder den Schlüssel selbst.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key length</source>
            <extracomment>Page ImgFrBgWEP and 3 more; 111 px wide</extracomment>
            <translation>Schlüssellänge</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 16 characters</source>
            <extracomment>Page ImgFrBgSetWEP and 2 more; 229 px wide</extracomment>
            <translation>Bis zu 16 Zeichen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passphrase</source>
            <extracomment>Page ImgFrBgWEP and 4 more; 111 px wide</extracomment>
            <translation>Passphrase</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>10 or 26 digits, 0-9 and A-F</source>
            <extracomment>Page ImgFrBgAPProfWEPA and 1 more; 229 px wide</extracomment>
            <translation>10 oder 26 Ziffern, 0-9 und A-F</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key</source>
            <extracomment>Page ImgFrBgWEP and 4 more; 111 px wide</extracomment>
            <translation>WEP-Schlüssel</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWEPA; 532 px wide</extracomment>
            <translation>WEP-Schlüssel (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWEPG; 532 px wide</extracomment>
            <translation>WEP-Schlüssel (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption and type the password of the access point's network.</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKA and 1 more; 532 px wide</extracomment>
            <translation>Wählen Sie die Verschlüsselung und geben Sie das Kennwort des Access-Point-WLANs ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Encryption</source>
            <extracomment>Page ImgFrBgConfirm and 4 more; 111 px wide</extracomment>
            <translation>Verschlüsselung</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKA and 1 more; 229 px wide</extracomment>
            <translation>8 bis 63 Zeichen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKA; 532 px wide</extracomment>
            <translation>WPA-Kennwort (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKG; 532 px wide</extracomment>
            <translation>WPA-Kennwort (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point's wireless network and choose its security.</source>
            <extracomment>Page ImgFrBgAPProfWirelessA and 1 more; 532 px wide</extracomment>
            <translation>Benennen Sie das WLAN des Access Points und wählen Sie seine Sicherheit.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name</source>
            <extracomment>Page ImgFrBgConfirm and 6 more; 102 px wide</extracomment>
            <translation>Netzwerkname</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel</source>
            <extracomment>Page ImgFrBgConfirm and 7 more; 102 px wide</extracomment>
            <translation>Kanal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Whether devices see the network</source>
            <extracomment>Page ImgFrBgAPProfWirelessA and 1 more; 230 px wide</extracomment>
            <translation>Ob Geräte das Netzwerk sehen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Show name</source>
            <extracomment>Page ImgFrBgAPProfWirelessA and 1 more; 110 px wide</extracomment>
            <translation>Namen anzeigen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security</source>
            <extracomment>Page ImgFrBgConfirm and 4 more; 107 px wide</extracomment>
            <translation>Sicherheit</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWirelessA; 532 px wide</extracomment>
            <translation>WLAN-Einstellungen (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWirelessG; 532 px wide</extracomment>
            <translation>WLAN-Einstellungen (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Pick the band or bands the access point sends on.</source>
            <extracomment>Page ImgFrBgAPProfWlMode; 532 px wide</extracomment>
            <translation>Wählen Sie das Band oder die Bänder, auf denen der Access Point sendet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz and 5 GHz</source>
            <extracomment>Page ImgFrBgAPProfWlMode; 420 px wide</extracomment>
            <translation>2,4 GHz und 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band of the access point</source>
            <extracomment>Page ImgFrBgAPProfWlMode; 532 px wide</extracomment>
            <translation>Band des Access Points wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the channel both adapters use. Auto lets the adapter pick a free one.</source>
            <extracomment>Page ImgFrBgAdHoc; 532 px wide</extracomment>
            <translation>Wählen Sie den Kanal, den beide Adapter verwenden. Bei „Auto“ wählt der Adapter einen freien Kanal.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Auto is fine in most homes</source>
            <extracomment>Page ImgFrBgAdHoc and 1 more; 242 px wide</extracomment>
            <translation>„Auto“ ist meist die richtige Wahl</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head settings</source>
            <extracomment>Page ImgFrBgAdHoc and 1 more; 532 px wide</extracomment>
            <translation>Einstellungen der Direktverbindung</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band and the channel both adapters use. Auto lets the adapter pick a free channel.</source>
            <extracomment>Page ImgFrBgAdHoc2; 532 px wide</extracomment>
            <translation>Wählen Sie Band und Kanal, die beide Adapter verwenden. Bei „Auto“ wählt der Adapter einen freien Kanal.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The same on both adapters</source>
            <extracomment>Page ImgFrBgAdHoc2; 242 px wide</extracomment>
            <translation>Auf beiden Adaptern gleich</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Band</source>
            <extracomment>Page ImgFrBgConfirm and 2 more; 102 px wide</extracomment>
            <translation>Band</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Next to save the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>Page ImgFrBgConfirm; 670 px wide</extracomment>
            <translation>Der Adapter wird wie unten gezeigt eingerichtet. Klicken Sie auf „Weiter“, um die Einstellungen zu speichern; danach startet der Adapter neu, was etwa eine Minute dauert. Klicken Sie auf „Zurück“, um etwas zu ändern.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless network</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 200 px wide</extracomment>
            <translation>WLAN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter address</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 230 px wide</extracomment>
            <translation>Adapteradresse</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network type</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 207 px wide</extracomment>
            <translation>Netzwerktyp</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 86 px wide</extracomment>
            <translation>Subnetz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>DNS 1</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 86 px wide</extracomment>
            <translation>DNS 1</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>DNS 2</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 86 px wide</extracomment>
            <translation>DNS 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check your settings</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 670 px wide</extracomment>
            <translation>Einstellungen prüfen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Save to store the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>Page ImgFrBgConfirm2; 670 px wide</extracomment>
            <translation>Der Adapter wird wie unten gezeigt eingerichtet. Klicken Sie auf „Speichern“, um die Einstellungen zu sichern; danach startet der Adapter neu, was etwa eine Minute dauert. Klicken Sie auf „Zurück“, um etwas zu ändern.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose how the adapter joins your wireless network.</source>
            <extracomment>Page ImgFrBgConnectMethod; 670 px wide</extracomment>
            <translation>Wählen Sie, wie sich der Adapter mit Ihrem WLAN verbindet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router has a WPS button or a WPS PIN, the adapter gets the network settings straight from the router. No typing needed.</source>
            <extracomment>Page ImgFrBgConnectMethod; 258 px wide</extracomment>
            <translation>Hat Ihr Router eine WPS-Taste oder eine WPS-PIN, erhält der Adapter die Netzwerkeinstellungen direkt vom Router. Sie müssen nichts eingeben.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose from a list</source>
            <extracomment>Page ImgFrBgConnectMethod; 259 px wide</extracomment>
            <translation>Aus einer Liste wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>See the wireless networks around the adapter, pick yours and type its password.</source>
            <extracomment>Page ImgFrBgConnectMethod; 259 px wide</extracomment>
            <translation>Lassen Sie sich die WLANs in der Nähe des Adapters anzeigen, wählen Sie Ihres und geben Sie sein Kennwort ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How do you want to connect?</source>
            <extracomment>Page ImgFrBgConnectMethod; 670 px wide</extracomment>
            <translation>Wie möchten Sie die Verbindung herstellen?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup is complete</source>
            <extracomment>Page ImgFrBgFinish; 340 px wide</extracomment>
            <translation>Fertig eingerichtet</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your gaming adapter is connected to your wireless network and ready to play.</source>
            <extracomment>Page ImgFrBgFinish; 330 px wide</extracomment>
            <translation>Ihr Gaming-Adapter ist mit Ihrem WLAN verbunden und spielbereit.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Finish to close the wizard.</source>
            <extracomment>Page ImgFrBgFinish; 330 px wide</extracomment>
            <translation>Mit „Fertig“ schließen Sie den Assistenten.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Register Online to register your adapter and hear about updates.</source>
            <extracomment>Page ImgFrBgFinish; 330 px wide</extracomment>
            <translation>Mit „Online registrieren“ registrieren Sie Ihren Adapter und erfahren von Updates.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose whether two consoles play directly with each other, or your console goes online.</source>
            <extracomment>Page ImgFrBgGamingSetType; 532 px wide</extracomment>
            <translation>Wählen Sie, ob zwei Konsolen direkt miteinander spielen oder Ihre Konsole online geht.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Two consoles play directly, without a router.</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>Zwei Konsolen spielen direkt, ohne Router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>Direktverbindung</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console goes online through your wireless router.</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>Ihre Konsole geht über Ihren WLAN-Router online.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Console to internet</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>Konsole ins Internet</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you play?</source>
            <extracomment>Page ImgFrBgGamingSetType; 532 px wide</extracomment>
            <translation>Wie möchten Sie spielen?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Give the link between the two adapters a name and pick its channel. Use the same on both adapters.</source>
            <extracomment>Page ImgFrBgHProfSSIDA and 1 more; 532 px wide</extracomment>
            <translation>Geben Sie der Direktverbindung einen Namen und wählen Sie ihren Kanal. Verwenden Sie auf beiden Adaptern dieselben Werte.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 GHz channels</source>
            <extracomment>Page ImgFrBgHProfSSIDA; 282 px wide</extracomment>
            <translation>5-GHz-Kanäle</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (5 GHz)</source>
            <extracomment>Page ImgFrBgHProfSSIDA; 532 px wide</extracomment>
            <translation>Direktverbindung benennen (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz channels</source>
            <extracomment>Page ImgFrBgHProfSSIDG; 282 px wide</extracomment>
            <translation>2,4-GHz-Kanäle</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (2.4 GHz)</source>
            <extracomment>Page ImgFrBgHProfSSIDG; 532 px wide</extracomment>
            <translation>Direktverbindung benennen (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters must use the same band.</source>
            <extracomment>Page ImgFrBgHProfWlMode; 532 px wide</extracomment>
            <translation>Beide Adapter müssen dasselbe Band nutzen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded.</source>
            <extracomment>Page ImgFrBgHProfWlMode; 420 px wide</extracomment>
            <translation>Schnell und weniger belegt.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range.</source>
            <extracomment>Page ImgFrBgHProfWlMode; 420 px wide</extracomment>
            <translation>Größere Reichweite.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band</source>
            <extracomment>Page ImgFrBgHProfWlMode; 532 px wide</extracomment>
            <translation>Band wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters need the same wireless settings. Choose how this adapter gets them.</source>
            <extracomment>Page ImgFrBgHeadSetOption; 532 px wide</extracomment>
            <translation>Beide Adapter brauchen dieselben WLAN-Einstellungen. Wählen Sie, wie dieser Adapter sie erhält.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set this adapter up first, then the other one.</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>Richten Sie zuerst diesen Adapter ein, dann den anderen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Create the settings for both adapters</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>Einstellungen für beide Adapter erstellen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use the name and channel of the other adapter.</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>Geben Sie Name und Kanal des anderen Adapters ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the settings by hand</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>Einstellungen manuell eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up head-to-head play</source>
            <extracomment>Page ImgFrBgHeadSetOption; 532 px wide</extracomment>
            <translation>Direktverbindung einrichten</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 1 of 5</source>
            <extracomment>Page ImgFrBgInstruction1; 89 px wide</extracomment>
            <translation>Schritt 1 von 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the power socket on the back of the gaming adapter, then into a wall outlet.</source>
            <extracomment>Page ImgFrBgInstruction1; 360 px wide</extracomment>
            <translation>Stecken Sie das Netzteil in die Strombuchse auf der Rückseite des Gaming-Adapters und dann in eine Steckdose.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light comes on. Give the adapter about 30 seconds to start up.</source>
            <extracomment>Page ImgFrBgInstruction1; 360 px wide</extracomment>
            <translation>Die Power-Leuchte geht an. Warten Sie etwa 30 Sekunden, bis der Adapter gestartet ist.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use only the power adapter that came in the box.</source>
            <extracomment>Page ImgFrBgInstruction1; 300 px wide</extracomment>
            <translation>Verwenden Sie nur das mitgelieferte Netzteil.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 1 of 2</source>
            <extracomment>Page ImgFrBgInstruction10; 129 px wide</extracomment>
            <translation>Letzte Schritte: 1 von 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your game console</source>
            <extracomment>Page ImgFrBgInstruction10; 360 px wide</extracomment>
            <translation>Spielkonsole anschließen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Unplug the Ethernet cable from your computer and plug it into your game console's network port. Leave the adapter switched on.</source>
            <extracomment>Page ImgFrBgInstruction10; 360 px wide</extracomment>
            <translation>Ziehen Sie das Ethernet-Kabel vom Computer ab und stecken Sie es in den Netzwerkanschluss Ihrer Spielkonsole. Lassen Sie den Adapter eingeschaltet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>You can switch your computer's Wi-Fi back on now.</source>
            <extracomment>Page ImgFrBgInstruction10; 300 px wide</extracomment>
            <translation>Sie können das WLAN Ihres Computers jetzt wieder einschalten.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 2 of 2</source>
            <extracomment>Page ImgFrBgInstruction11; 129 px wide</extracomment>
            <translation>Letzte Schritte: 2 von 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up your console</source>
            <extracomment>Page ImgFrBgInstruction11; 360 px wide</extracomment>
            <translation>Konsole einrichten</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>On your game console, open the network settings, choose a wired connection and let it get its settings automatically. Then run the console's connection test.</source>
            <extracomment>Page ImgFrBgInstruction11; 360 px wide</extracomment>
            <translation>Öffnen Sie an Ihrer Spielkonsole die Netzwerkeinstellungen, wählen Sie eine Kabelverbindung und lassen Sie die Einstellungen automatisch beziehen. Führen Sie dann den Verbindungstest der Konsole aus.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console now goes online through the adapter's wireless link.</source>
            <extracomment>Page ImgFrBgInstruction11; 300 px wide</extracomment>
            <translation>Ihre Konsole geht jetzt über die WLAN-Verbindung des Adapters online.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 2 of 5</source>
            <extracomment>Page ImgFrBgInstruction2; 89 px wide</extracomment>
            <translation>Schritt 2 von 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your computer</source>
            <extracomment>Page ImgFrBgInstruction2; 360 px wide</extracomment>
            <translation>Computer anschließen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Take the Ethernet cable that came with the adapter. Plug one end into the adapter's LAN port and the other end into your computer's network port.</source>
            <extracomment>Page ImgFrBgInstruction2; 360 px wide</extracomment>
            <translation>Nehmen Sie das mitgelieferte Ethernet-Kabel. Stecken Sie ein Ende in den LAN-Anschluss des Adapters und das andere in den Netzwerkanschluss Ihres Computers.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard reaches the adapter through this cable. At the end of setup you move the cable to your game console.</source>
            <extracomment>Page ImgFrBgInstruction2; 300 px wide</extracomment>
            <translation>Über dieses Kabel erreicht der Assistent den Adapter. Am Ende der Einrichtung stecken Sie das Kabel an Ihre Spielkonsole um.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 3 of 5</source>
            <extracomment>Page ImgFrBgInstruction3; 89 px wide</extracomment>
            <translation>Schritt 3 von 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Look at the front of the adapter. The Power light should be on, and the LAN light on or flashing.</source>
            <extracomment>Page ImgFrBgInstruction3; 360 px wide</extracomment>
            <translation>Sehen Sie auf die Vorderseite des Adapters. Die Power-Leuchte sollte leuchten und die LAN-Leuchte leuchten oder blinken.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>LAN light off? Check that both ends of the cable are pushed in until they click, and that your computer is switched on.</source>
            <extracomment>Page ImgFrBgInstruction3; 300 px wide</extracomment>
            <translation>LAN-Leuchte aus? Prüfen Sie, ob beide Kabelenden hörbar eingerastet sind und ob Ihr Computer eingeschaltet ist.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 4 of 5</source>
            <extracomment>Page ImgFrBgInstruction4; 89 px wide</extracomment>
            <translation>Schritt 4 von 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare your computer</source>
            <extracomment>Page ImgFrBgInstruction4; 360 px wide</extracomment>
            <translation>Computer vorbereiten</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your computer must be on the same network as the adapter. If it is also connected by Wi-Fi, switch Wi-Fi off until setup is finished.</source>
            <extracomment>Page ImgFrBgInstruction4; 360 px wide</extracomment>
            <translation>Ihr Computer muss sich im selben Netzwerk befinden wie der Adapter. Ist er auch per WLAN verbunden, schalten Sie das WLAN bis zum Ende der Einrichtung aus.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your firewall asks whether the Setup Wizard may use the network, allow it.</source>
            <extracomment>Page ImgFrBgInstruction4; 300 px wide</extracomment>
            <translation>Fragt Ihre Firewall, ob der Einrichtungsassistent das Netzwerk nutzen darf, erlauben Sie es.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 5 of 5</source>
            <extracomment>Page ImgFrBgInstruction5; 89 px wide</extracomment>
            <translation>Schritt 5 von 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find your adapter</source>
            <extracomment>Page ImgFrBgInstruction5; 360 px wide</extracomment>
            <translation>Bereit, den Adapter zu suchen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for the adapter on your network and signs in to it.</source>
            <extracomment>Page ImgFrBgInstruction5; 360 px wide</extracomment>
            <translation>Klicken Sie auf „Weiter“. Der Assistent sucht den Adapter in Ihrem Netzwerk und meldet sich an.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If you are asked for a password, enter the adapter's password. A new adapter uses the factory password printed on its label.</source>
            <extracomment>Page ImgFrBgInstruction5; 360 px wide</extracomment>
            <translation>Werden Sie nach einem Kennwort gefragt, geben Sie das Kennwort des Adapters ein. Ein neuer Adapter verwendet das Werkskennwort, das auf seinem Etikett steht.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Something missed? Go through the steps again.</source>
            <extracomment>Page ImgFrBgInstruction5; 172 px wide</extracomment>
            <translation>Etwas übersehen? Schritte noch einmal ansehen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter needs its own address on your network. Most home routers hand one out automatically.</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 670 px wide</extracomment>
            <translation>Der Adapter braucht eine eigene Adresse in Ihrem Netzwerk. Die meisten Heimrouter vergeben sie automatisch.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Recommended for most home networks.</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>Für die meisten Heimnetzwerke empfohlen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Get an address automatically (DHCP)</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>Adresse automatisch beziehen (DHCP)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Only when your network has no DHCP server.</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>Nur wenn Ihr Netzwerk keinen DHCP-Server hat.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use a fixed address</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>Feste Adresse verwenden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>For example 192.168.1.50</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 302 px wide</extracomment>
            <translation>Zum Beispiel 192.168.1.50</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Filled in for you when left empty</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 302 px wide</extracomment>
            <translation>Wird automatisch ausgefüllt, wenn leer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Usually your router's address</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 302 px wide</extracomment>
            <translation>Meist die Adresse Ihres Routers</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Default gateway</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 146 px wide</extracomment>
            <translation>Standardgateway</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How does the adapter get its address?</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 670 px wide</extracomment>
            <translation>Wie erhält der Adapter seine Adresse?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please read the license agreement for the adapter and its setup software. You need to accept it to continue.</source>
            <extracomment>Page ImgFrBgLicense; 670 px wide</extracomment>
            <translation>Bitte lesen Sie den Lizenzvertrag für den Adapter und seine Einrichtungssoftware. Sie müssen ihn annehmen, um fortzufahren.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Scroll to read the whole agreement, then tick the box below it.</source>
            <extracomment>Page ImgFrBgLicense; 612 px wide</extracomment>
            <translation>Scrollen Sie, um den ganzen Vertrag zu lesen, und setzen Sie dann das Häkchen darunter.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>I accept the terms of the license agreement</source>
            <extracomment>Page ImgFrBgLicense; 560 px wide</extracomment>
            <translation>Ich nehme die Bedingungen des Lizenzvertrags an</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>License agreement</source>
            <extracomment>Page ImgFrBgLicense; 670 px wide</extracomment>
            <translation>Lizenzvertrag</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has joined your wireless network. Click Next for the last steps: connecting your game console.</source>
            <extracomment>Page ImgFrBgLinkStatus1; 670 px wide</extracomment>
            <translation>Der Adapter ist mit Ihrem WLAN verbunden. Klicken Sie auf „Weiter“ für die letzten Schritte: das Anschließen Ihrer Spielkonsole.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connected</source>
            <extracomment>Page ImgFrBgLinkStatus1; 200 px wide</extracomment>
            <translation>Verbunden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network</source>
            <extracomment>Page ImgFrBgLinkStatus1; 176 px wide</extracomment>
            <translation>Netzwerk</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Signal</source>
            <extracomment>Page ImgFrBgWNList and 5 more; 73 px wide</extracomment>
            <translation>Signal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Quality</source>
            <extracomment>Page ImgFrBgLinkStatusFail1 and 4 more; 94 px wide</extracomment>
            <translation>Qualität</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter is connected</source>
            <extracomment>Page ImgFrBgLinkStatus1; 670 px wide</extracomment>
            <translation>Ihr Adapter ist verbunden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter could not join the wireless network. Check that your router is switched on and within reach, and that you chose the right network. Click Back to start again.</source>
            <extracomment>Page ImgFrBgLinkStatusFail1; 670 px wide</extracomment>
            <translation>Der Adapter konnte sich nicht mit dem WLAN verbinden. Prüfen Sie, ob Ihr Router eingeschaltet und in Reichweite ist und ob Sie das richtige Netzwerk gewählt haben. Klicken Sie auf „Zurück“, um neu zu beginnen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is not connected</source>
            <extracomment>Page ImgFrBgLinkStatusFail1; 670 px wide</extracomment>
            <translation>Der Adapter ist nicht verbunden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The password or key may be wrong, or the security type may not match your router's. Check them (they are case-sensitive) and click Back to try again.</source>
            <extracomment>Page ImgFrBgLinkStatusFail2; 670 px wide</extracomment>
            <translation>Das Kennwort oder der Schlüssel ist eventuell falsch, oder die Sicherheit stimmt nicht mit der Ihres Routers überein. Prüfen Sie beides (achten Sie auf Groß- und Kleinschreibung) und klicken Sie auf „Zurück“, um es erneut zu versuchen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The network did not let the adapter in</source>
            <extracomment>Page ImgFrBgLinkStatusFail2; 670 px wide</extracomment>
            <translation>Das Netzwerk hat den Adapter abgewiesen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the settings from your router. Press the router's WPS button within two minutes of starting, and make sure no other device uses WPS at the same time. Click Back to try again.</source>
            <extracomment>Page ImgFrBgLinkStatusFailPBC; 670 px wide</extracomment>
            <translation>Der Adapter hat die Einstellungen nicht von Ihrem Router erhalten. Drücken Sie die WPS-Taste des Routers innerhalb von zwei Minuten nach dem Start und achten Sie darauf, dass kein anderes Gerät gleichzeitig WPS verwendet. Klicken Sie auf „Zurück“, um es erneut zu versuchen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS push-button setup did not finish</source>
            <extracomment>Page ImgFrBgLinkStatusFailPBC; 670 px wide</extracomment>
            <translation>Einrichtung per WPS-Taste nicht abgeschlossen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router did not accept the adapter's PIN in time. Enter the PIN exactly as shown and start WPS on the router within two minutes. Click Back to try again.</source>
            <extracomment>Page ImgFrBgLinkStatusFailPIN; 670 px wide</extracomment>
            <translation>Ihr Router hat die PIN des Adapters nicht rechtzeitig angenommen. Geben Sie die PIN genau wie angezeigt ein und starten Sie WPS am Router innerhalb von zwei Minuten. Klicken Sie auf „Zurück“, um es erneut zu versuchen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS PIN setup did not finish</source>
            <extracomment>Page ImgFrBgLinkStatusFailPIN; 670 px wide</extracomment>
            <translation>Einrichtung per WPS-PIN nicht abgeschlossen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter still uses its factory password. Choose a new one so that nobody else can change its settings. The adapter starts using it when your settings are saved.</source>
            <extracomment>Page ImgFrBgNewPw; 670 px wide</extracomment>
            <translation>Ihr Adapter verwendet noch das Werkskennwort. Wählen Sie ein neues, damit niemand sonst die Einstellungen ändern kann. Der Adapter verwendet es, sobald Ihre Einstellungen gespeichert sind.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passwords are case-sensitive. Keep the new one in a safe place: you need it to change the adapter's settings later.</source>
            <extracomment>Page ImgFrBgNewPw; 590 px wide</extracomment>
            <translation>Achten Sie auf Groß- und Kleinschreibung. Bewahren Sie das neue Kennwort sicher auf: Sie brauchen es, um die Einstellungen des Adapters später zu ändern.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type it once more</source>
            <extracomment>Page ImgFrBgNewPw; 233 px wide</extracomment>
            <translation>Noch einmal eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm password</source>
            <extracomment>Page ImgFrBgNewPw; 152 px wide</extracomment>
            <translation>Kennwort bestätigen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Remember the password on this computer</source>
            <extracomment>Page ImgFrBgNewPw; 520 px wide</extracomment>
            <translation>Kennwort auf diesem Computer speichern</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose a new adapter password</source>
            <extracomment>Page ImgFrBgNewPw; 670 px wide</extracomment>
            <translation>Neues Adapterkennwort wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter can connect a game console to a wireless network, or give a wired network its own wireless access point.</source>
            <extracomment>Page ImgFrBgOperateMode; 532 px wide</extracomment>
            <translation>Der Adapter verbindet eine Spielkonsole mit einem WLAN oder erweitert ein Kabelnetzwerk um einen eigenen WLAN-Access-Point.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adds wireless to your wired network.</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>Erweitert Ihr Kabelnetzwerk um WLAN.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>Access Point</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connects your game console to a wireless network.</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>Verbindet Ihre Spielkonsole mit einem WLAN.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gaming adapter</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>Gaming-Adapter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you use the adapter?</source>
            <extracomment>Page ImgFrBgOperateMode; 532 px wide</extracomment>
            <translation>Wie möchten Sie den Adapter nutzen?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA or WPA2 network. It is case-sensitive.</source>
            <extracomment>Page ImgFrBgPSK1; 670 px wide</extracomment>
            <translation>Geben Sie das Kennwort (Passphrase) Ihres WPA- oder WPA2-Netzwerks ein. Achten Sie auf Groß- und Kleinschreibung.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits</source>
            <extracomment>Page ImgFrBgPSK1 and 1 more; 314 px wide</extracomment>
            <translation>8 bis 63 Zeichen oder 64 Hex-Ziffern</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network password</source>
            <extracomment>Page ImgFrBgPSK1 and 1 more; 670 px wide</extracomment>
            <translation>Netzwerkkennwort eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA2 network. It is case-sensitive.</source>
            <extracomment>Page ImgFrBgPSK2; 670 px wide</extracomment>
            <translation>Geben Sie das Kennwort (Passphrase) Ihres WPA2-Netzwerks ein. Achten Sie auf Groß- und Kleinschreibung.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA2 password</source>
            <extracomment>Page ImgFrBgPSK2 and 1 more; 670 px wide</extracomment>
            <translation>WPA2-Kennwort eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router supports Wi-Fi Protected Setup, the adapter can take the network's security settings from it.</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 670 px wide</extracomment>
            <translation>Unterstützt Ihr Router Wi-Fi Protected Setup, kann der Adapter die Sicherheitseinstellungen des Netzwerks von ihm übernehmen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Quick: press a button on the router.</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 230 px wide</extracomment>
            <translation>Schnell: Drücken Sie eine Taste am Router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Without WPS</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 151 px wide</extracomment>
            <translation>Ohne WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the security settings yourself.</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 151 px wide</extracomment>
            <translation>Geben Sie die Sicherheitseinstellungen selbst ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up security with WPS?</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 670 px wide</extracomment>
            <translation>Sicherheit mit WPS einrichten?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Find the WPS button on your router. It is often marked WPS or shows two curved arrows.</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 346 px wide</extracomment>
            <translation>Suchen Sie die WPS-Taste an Ihrem Router. Sie trägt oft die Aufschrift WPS oder zwei gebogene Pfeile.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press it. Some routers need it held for a few seconds; see the router's guide.</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 346 px wide</extracomment>
            <translation>Drücken Sie sie. Bei manchen Routern müssen Sie sie einige Sekunden gedrückt halten; siehe Handbuch des Routers.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click Next here.</source>
            <extracomment>Page ImgFrBgSPWPS; 346 px wide</extracomment>
            <translation>Klicken Sie innerhalb von zwei Minuten hier auf „Weiter“.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 670 px wide</extracomment>
            <translation>Drücken Sie die WPS-Taste am Router</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the security settings from your router in time. Click Back to try again, or set up the security yourself.</source>
            <extracomment>Page ImgFrBgSPWPSFail; 670 px wide</extracomment>
            <translation>Der Adapter hat die Sicherheitseinstellungen nicht rechtzeitig von Ihrem Router erhalten. Klicken Sie auf „Zurück“, um es erneut zu versuchen, oder richten Sie die Sicherheit selbst ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS did not finish</source>
            <extracomment>Page ImgFrBgSPWPSFail; 670 px wide</extracomment>
            <translation>WPS wurde nicht abgeschlossen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the name (SSID) of the wireless network the adapter should join, exactly as your router shows it. Names are case-sensitive.</source>
            <extracomment>Page ImgFrBgSSID; 670 px wide</extracomment>
            <translation>Geben Sie den Namen (SSID) des WLANs, mit dem sich der Adapter verbinden soll, genau so ein, wie Ihr Router ihn anzeigt. Achten Sie auf Groß- und Kleinschreibung.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (SSID)</source>
            <extracomment>Page ImgFrBgSSID; 151 px wide</extracomment>
            <translation>Netzwerkname (SSID)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>What is your network called?</source>
            <extracomment>Page ImgFrBgSSID; 670 px wide</extracomment>
            <translation>Wie heißt Ihr Netzwerk?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the security that is set on your router. You find it in the router's wireless settings, usually next to the network password.</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 670 px wide</extracomment>
            <translation>Wählen Sie die Sicherheit, die an Ihrem Router eingestellt ist. Sie finden sie in den WLAN-Einstellungen des Routers, meist neben dem Netzwerkkennwort.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The most common. Uses a password of 8 to 63 characters.</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>Am weitesten verbreitet. Kennwort mit 8 bis 63 Zeichen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA or WPA2 Personal</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>WPA oder WPA2 Personal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Older routers. Uses a key of 10 or 26 digits, or a passphrase.</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>Ältere Router. Schlüssel mit 10 oder 26 Ziffern oder eine Passphrase.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>WEP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not recommended: anyone nearby can use the network.</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>Nicht empfohlen: Jeder in der Nähe kann das Netzwerk nutzen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No security</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>Keine Sicherheit</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which security does your network use?</source>
            <extracomment>Page ImgFrBgSecurity1 and 1 more; 670 px wide</extracomment>
            <translation>Welche Sicherheit verwendet Ihr Netzwerk?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the network's security</source>
            <extracomment>Page ImgFrBgSecurity2; 670 px wide</extracomment>
            <translation>Sicherheit des Netzwerks wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA or WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>Page ImgFrBgSetPSK1; 670 px wide</extracomment>
            <translation>Dieses Netzwerk ist mit WPA oder WPA2 geschützt. Geben Sie sein Kennwort (Passphrase) ein – dasselbe, das Ihre anderen Geräte dafür verwenden.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits. Passwords are case-sensitive.</source>
            <extracomment>Page ImgFrBgSetPSK1 and 1 more; 420 px wide</extracomment>
            <translation>8 bis 63 Zeichen oder 64 Hex-Ziffern. Achten Sie beim Kennwort auf Groß- und Kleinschreibung.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>Page ImgFrBgSetPSK2; 670 px wide</extracomment>
            <translation>Dieses Netzwerk ist mit WPA2 geschützt. Geben Sie sein Kennwort (Passphrase) ein – dasselbe, das Ihre anderen Geräte dafür verwenden.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WEP. Type its passphrase, or type one key exactly as it is set on your router.</source>
            <extracomment>Page ImgFrBgSetWEP; 670 px wide</extracomment>
            <translation>Dieses Netzwerk ist mit WEP geschützt. Geben Sie seine Passphrase ein oder einen Schlüssel genau so, wie er in Ihrem Router eingestellt ist.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>or</source>
            <extracomment>Page ImgFrBgSetWEP; 43 px wide</extracomment>
            <translation>oder</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 or 13 characters, or 10 or 26 hex digits</source>
            <extracomment>Page ImgFrBgSetWEP; 264 px wide</extracomment>
            <translation>5/13 Zeichen oder 10/26 Hex-Ziffern</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network's WEP key</source>
            <extracomment>Page ImgFrBgSetWEP; 670 px wide</extracomment>
            <translation>WEP-Schlüssel des Netzwerks eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the keys, or type the key exactly as it is set on your router.</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 670 px wide</extracomment>
            <translation>Geben Sie eine Passphrase ein, um die Schlüssel zu erzeugen, oder den Schlüssel genau so, wie er in Ihrem Router eingestellt ist.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA2 protects your network much better than WEP. If your router offers WPA2, consider switching to it.</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 600 px wide</extracomment>
            <translation>WPA2 schützt Ihr Netzwerk viel besser als WEP. Bietet Ihr Router WPA2, sollten Sie darauf umstellen.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>64-bit keys have 10 digits, 128-bit keys 26</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>64-Bit-Schlüssel: 10 Ziffern, 128-Bit: 26</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Optional: creates the keys for you</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>Optional: erzeugt die Schlüssel für Sie</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Digits 0-9 and letters A-F</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>Ziffern 0-9 und Buchstaben A-F</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The key your router uses, usually 1</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>Der Schlüssel Ihres Routers, meist 1</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key number</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 124 px wide</extracomment>
            <translation>Schlüsselnummer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave it on Auto if unsure</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>Im Zweifel auf „Auto“ lassen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Authentication</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 124 px wide</extracomment>
            <translation>Authentifizierung</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WEP key</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 670 px wide</extracomment>
            <translation>WEP-Schlüssel eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has looked for wireless networks nearby. Select yours and click Connect. Not in the list? Click Refresh to look again, or Manual Setup to type its details.</source>
            <extracomment>Page ImgFrBgWNList; 660 px wide</extracomment>
            <translation>Der Adapter hat nach WLANs in der Nähe gesucht. Wählen Sie Ihres aus und klicken Sie auf „Verbinden“. Nicht in der Liste? Klicken Sie erneut auf „Suchen“ oder auf „Manuell einrichten“, um die Angaben selbst einzugeben.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>GHz</source>
            <extracomment>Page ImgFrBgWNList; 58 px wide</extracomment>
            <translation>GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ch</source>
            <extracomment>Page ImgFrBgWNList; 36 px wide</extracomment>
            <translation>Kan.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click a heading to sort the list by it.</source>
            <extracomment>Page ImgFrBgWNList; 491 px wide</extracomment>
            <translation>Klicken Sie auf eine Spaltenüberschrift, um die Liste danach zu sortieren.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Networks the adapter can see</source>
            <extracomment>Page ImgFrBgWNList; 501 px wide</extracomment>
            <translation>Netzwerke, die der Adapter sieht</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose your wireless network</source>
            <extracomment>Page ImgFrBgWNList; 670 px wide</extracomment>
            <translation>Ihr WLAN wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption your router uses and type the network's password (passphrase).</source>
            <extracomment>Page ImgFrBgWPAPSK; 670 px wide</extracomment>
            <translation>Wählen Sie die Verschlüsselung Ihres Routers und geben Sie das Netzwerkkennwort (Passphrase) ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave TKIP or AES if unsure</source>
            <extracomment>Page ImgFrBgWPAPSK; 267 px wide</extracomment>
            <translation>Im Zweifel „TKIP oder AES“ lassen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hex digits</source>
            <extracomment>Page ImgFrBgWPAPSK; 267 px wide</extracomment>
            <translation>8 bis 63 Zeichen oder 64 Hex-Ziffern</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA password</source>
            <extracomment>Page ImgFrBgWPAPSK; 670 px wide</extracomment>
            <translation>WPA-Kennwort eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both ways give the adapter your network's settings. Choose the one your router offers.</source>
            <extracomment>Page ImgFrBgWPSMethod; 670 px wide</extracomment>
            <translation>Auf beiden Wegen erhält der Adapter die Einstellungen Ihres Netzwerks. Wählen Sie den Weg, den Ihr Router unterstützt.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router.</source>
            <extracomment>Page ImgFrBgWPSMethod; 210 px wide</extracomment>
            <translation>Drücken Sie die WPS-Taste an Ihrem Router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Push button</source>
            <extracomment>Page ImgFrBgWPSMethod; 210 px wide</extracomment>
            <translation>Tastendruck</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the adapter's PIN into your router's settings page.</source>
            <extracomment>Page ImgFrBgWPSMethod; 210 px wide</extracomment>
            <translation>Geben Sie die PIN des Adapters auf der Einstellungsseite Ihres Routers ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>PIN</source>
            <extracomment>Page ImgFrBgWPSMethod; 210 px wide</extracomment>
            <translation>PIN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose a WPS method</source>
            <extracomment>Page ImgFrBgWPSMethod; 670 px wide</extracomment>
            <translation>WPS-Methode wählen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click OK here. The adapter then gets the settings from your router.</source>
            <extracomment>Page ImgFrBgWPSPBC; 346 px wide</extracomment>
            <translation>Klicken Sie innerhalb von zwei Minuten hier auf „OK“. Der Adapter erhält dann die Einstellungen von Ihrem Router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Help</source>
            <extracomment>Page ImgFrBgWPSPBC; 38 px wide</extracomment>
            <translation>Hilfe</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not sure where the button is? The user guide shows you.</source>
            <extracomment>Page ImgFrBgWPSPBC; 500 px wide</extracomment>
            <translation>Sie finden die Taste nicht? Das Handbuch zeigt, wo sie ist.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router lets the adapter in when you give it this PIN.</source>
            <extracomment>Page ImgFrBgWPSPIN; 670 px wide</extracomment>
            <translation>Mit dieser PIN gewährt Ihr Router dem Adapter Zugang zum Netzwerk.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter PIN</source>
            <extracomment>Page ImgFrBgWPSPIN; 110 px wide</extracomment>
            <translation>Adapter-PIN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open your router's settings page in a web browser and go to its WPS section.</source>
            <extracomment>Page ImgFrBgWPSPIN; 336 px wide</extracomment>
            <translation>Öffnen Sie die Einstellungsseite Ihres Routers im Browser und gehen Sie zum Bereich WPS.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the PIN method and enter the PIN shown above.</source>
            <extracomment>Page ImgFrBgWPSPIN; 336 px wide</extracomment>
            <translation>Wählen Sie die PIN-Methode und geben Sie die oben angezeigte PIN ein.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start WPS on the router, then click Next here within two minutes.</source>
            <extracomment>Page ImgFrBgWPSPIN; 336 px wide</extracomment>
            <translation>Starten Sie WPS am Router und klicken Sie dann innerhalb von zwei Minuten hier auf „Weiter“.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the adapter's PIN in your router</source>
            <extracomment>Page ImgFrBgWPSPIN; 670 px wide</extracomment>
            <translation>PIN des Adapters im Router eingeben</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is getting the settings from your router. Then it saves them and restarts, which can take up to two minutes. Please leave the adapter switched on.</source>
            <extracomment>Page ImgFrBgWPSProgress; 670 px wide</extracomment>
            <translation>Der Adapter erhält die Einstellungen von Ihrem Router. Danach speichert er sie und startet neu, was bis zu zwei Minuten dauern kann. Bitte lassen Sie den Adapter eingeschaltet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Progress</source>
            <extracomment>Page ImgFrBgWPSProgress; 238 px wide</extracomment>
            <translation>Fortschritt</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard goes on by itself when it is done.</source>
            <extracomment>Page ImgFrBgWPSProgress; 330 px wide</extracomment>
            <translation>Danach fährt der Assistent automatisch fort.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connecting with WPS</source>
            <extracomment>Page ImgFrBgWPSProgress; 670 px wide</extracomment>
            <translation>Verbindung per WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Welcome</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>Willkommen</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This wizard connects your dual-band gaming adapter to your wireless network, so your game console can go online without a long cable.</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>Dieser Assistent verbindet Ihren Dualband-Gaming-Adapter mit Ihrem WLAN, damit Ihre Spielkonsole ohne langes Kabel online gehen kann.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>It takes about five minutes. Keep the name and password of your wireless network at hand.</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>Das dauert etwa fünf Minuten. Halten Sie Namen und Kennwort Ihres WLANs bereit.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The User Guide explains every step in more detail.</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>Das Handbuch erklärt jeden Schritt genauer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band routers send on 2.4 GHz and on 5 GHz. Pick the band of your network.</source>
            <extracomment>Page ImgFrBgWlMode; 670 px wide</extracomment>
            <translation>Dualband-Router senden auf 2,4 GHz und auf 5 GHz. Wählen Sie das Band Ihres Netzwerks.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter uses whichever band it finds.</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>Der Adapter nutzt das Band, das er findet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz or 5 GHz</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>2,4 GHz oder 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded; shorter range.</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>Schnell und weniger belegt; geringere Reichweite.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range; works with every router.</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>Größere Reichweite; funktioniert mit jedem Router.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which band does your network use?</source>
            <extracomment>Page ImgFrBgWlMode; 670 px wide</extracomment>
            <translation>Welches Band nutzt Ihr Netzwerk?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please wait a moment</source>
            <extracomment>Progress title ImgProgTitle1 and 1 more; 178 px wide</extracomment>
            <translation>Bitte warten Sie einen Moment</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Searching for adapters</source>
            <extracomment>Progress title ImgProgAPTitle1; 191 px wide</extracomment>
            <translation>Adapter werden gesucht</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This can take a minute</source>
            <extracomment>Progress title ImgProgAPTitle2; 191 px wide</extracomment>
            <translation>Das kann eine Minute dauern</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Saving the access point</source>
            <extracomment>Progress title ImgProgAPTitle2; 191 px wide</extracomment>
            <translation>Access Point speichern</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Signing in to the adapter</source>
            <extracomment>Progress title ImgProgTitle1; 178 px wide</extracomment>
            <translation>Anmeldung am Adapter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Keep the adapter switched on</source>
            <extracomment>Progress title ImgProgTitle2; 178 px wide</extracomment>
            <translation>Adapter nicht ausschalten</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setting up the adapter</source>
            <extracomment>Progress title ImgProgTitle2; 178 px wide</extracomment>
            <translation>Adapter wird eingerichtet</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not connected</source>
            <extracomment>Page ImgFrBgLinkStatusFail1 and 3 more; 300 px wide</extracomment>
            <translation>Nicht verbunden</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Power</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 80 px wide</extracomment>
            <translation>Power</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>LAN</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 80 px wide</extracomment>
            <translation>LAN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 80 px wide</extracomment>
            <translation>WLAN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>on</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 120 px wide</extracomment>
            <translation>an</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>may flash</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 120 px wide</extracomment>
            <translation>kann blinken</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS button</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 120 px wide</extracomment>
            <translation>WPS-Taste</translation>
        </message>
    </context>
</TS>
