<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>KeyRules</name>
    <message>
        <source>The adapter&apos;s password may use only the letters A–Z and a–z, digits, spaces and the symbols of an English keyboard (no accented letters, no € and no characters of other scripts).</source>
        <translation>Das Kennwort des Adapters darf nur die Buchstaben A–Z und a–z, Ziffern, Leerzeichen und die Sonderzeichen einer englischen Tastatur enthalten (keine Umlaute, kein ß, keine anderen Buchstaben mit Akzent, kein € und keine Zeichen anderer Schriften).</translation>
    </message>
    <message>
        <source>The adapter&apos;s password must have 1 to %1 characters.</source>
        <translation>Das Kennwort des Adapters muss 1 bis %1 Zeichen lang sein.</translation>
    </message>
</context>
<context>
    <name>TFormChangePW</name>
    <message>
        <source>New adapter password</source>
        <translation>Neues Adapterkennwort</translation>
    </message>
    <message>
        <source>Enter</source>
        <comment>the button that saves the new password</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Two adapters answered. The wizard sets up the one with the MAC address %1; %2 stays as it is. To set up the other one instead, switch this one off and start the wizard again.</source>
        <translation>Zwei Adapter haben geantwortet. Der Assistent richtet den Adapter mit der MAC-Adresse %1 ein; %2 bleibt unverändert. Um stattdessen den anderen einzurichten, schalten Sie diesen Adapter aus und starten Sie den Assistenten erneut.</translation>
    </message>
    <message>
        <source>Adapter Setup</source>
        <comment>the window&apos;s title: the menu entry&apos;s name</comment>
        <translation>Adapter-Einrichtung</translation>
    </message>
    <message>
        <source>No web browser was found to open the user guide. You can open it yourself in a browser: %1</source>
        <translation>Es wurde kein Webbrowser gefunden, der das Handbuch öffnen kann. Sie können es selbst in einem Browser öffnen: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Register Online</source>
        <translation>Online registrieren</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>Manuell einrichten</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>TFormMsgWPS</name>
    <message>
        <source>WPS</source>
        <translation>WPS</translation>
    </message>
    <message>
        <source>Press the button on your Gaming Adapter.</source>
        <translation>Drücken Sie die Taste an Ihrem Gaming-Adapter.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>TFormPassword</name>
    <message>
        <source>Adapter password</source>
        <translation>Adapterkennwort</translation>
    </message>
    <message>
        <source>Enter</source>
        <comment>the button that logs in with the password</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFormProgress</name>
    <message>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Less than 10 seconds left</source>
        <translation>Noch weniger als 10 Sekunden</translation>
    </message>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <translation>
            <numerusform>Noch etwa %n Sekunde</numerusform>
            <numerusform>Noch etwa %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>About 1 minute left</source>
        <translation>Noch etwa 1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Noch etwa %n Minute</numerusform>
            <numerusform>Noch etwa %n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormSelSecurity</name>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>Up to 16 characters</source>
        <translation>Bis zu 16 Zeichen</translation>
    </message>
    <message>
        <source>WEP key</source>
        <translation>WEP-Schlüssel</translation>
    </message>
    <message>
        <source>5 or 13 characters, or 10 or 26 hex digits</source>
        <translation>5 oder 13 Zeichen oder 10 oder 26 Hex-Ziffern</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>8 to 63 characters, or 64 hexadecimal digits</source>
        <translation>8 bis 63 Zeichen oder 64 Hex-Ziffern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Network key</source>
        <translation>Netzwerkschlüssel</translation>
    </message>
</context>
<context>
    <name>TFormSetOther</name>
    <message>
        <source>Do you want to configure another device?</source>
        <translation>Möchten Sie ein weiteres Gerät einrichten?</translation>
    </message>
    <message>
        <source>If you want to configure another device, please connect the device to your computer.</source>
        <translation>Wenn Sie ein weiteres Gerät einrichten möchten, schließen Sie es bitte an Ihren Computer an.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TFormUDPConsole</name>
    <message>
        <source>Protocol console</source>
        <translation>Protokollkonsole</translation>
    </message>
    <message>
        <source>Protocol trace</source>
        <translation>Protokollmitschnitt</translation>
    </message>
</context>
<context>
    <name>TFormWEPLevel</name>
    <message>
        <source>WEP key length</source>
        <translation>WEP-Schlüssellänge</translation>
    </message>
    <message>
        <source>Select the level of WEP encryption:</source>
        <translation>Stärke der WEP-Verschlüsselung wählen:</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64 Bit</translation>
    </message>
    <message>
        <source>128-bit</source>
        <translation>128 Bit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFormWarning</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Diese Warnung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Open network</source>
        <translation>Offenes Netzwerk</translation>
    </message>
    <message>
        <source>This network has no security.</source>
        <translation>Ungesichertes Netzwerk.</translation>
    </message>
    <message>
        <source>Anyone nearby can use it and may see what you send over it. Connect anyway?</source>
        <translation>Jeder in der Nähe kann es nutzen und möglicherweise mitlesen, was Sie darüber senden. Trotzdem verbinden?</translation>
    </message>
    <message>
        <source>Adapter not found</source>
        <translation>Kein Adapter</translation>
    </message>
    <message>
        <source>The wizard cannot reach the adapter.</source>
        <translation>Der Assistent erreicht den Adapter nicht.</translation>
    </message>
    <message>
        <source>Is the adapter switched on?</source>
        <translation>Ist der Adapter eingeschaltet?</translation>
    </message>
    <message>
        <source>Is the cable plugged in at both ends?</source>
        <translation>Ist das Kabel an beiden Enden eingesteckt?</translation>
    </message>
    <message>
        <source>Is your computer on the same network?</source>
        <translation>Ist Ihr Computer im selben Netzwerk?</translation>
    </message>
    <message>
        <source>Click Continue to try again.</source>
        <translation>Klicken Sie dann auf „Fortfahren“.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Kennwort</translation>
    </message>
    <message>
        <source>The adapter did not accept the password.</source>
        <translation>Der Adapter hat das Kennwort nicht angenommen.</translation>
    </message>
    <message>
        <source>Check it and try again; passwords are case-sensitive. Forgotten it? Reset the adapter to its factory settings as the user guide describes.</source>
        <translation>Prüfen Sie das Kennwort und versuchen Sie es erneut; achten Sie auf Groß- und Kleinschreibung. Vergessen? Setzen Sie den Adapter wie im Handbuch beschrieben auf Werkseinstellungen zurück.</translation>
    </message>
    <message>
        <source>The wizard cannot reach the adapter. Check its power and its cable, then click Continue.</source>
        <translation>Der Assistent erreicht den Adapter nicht. Prüfen Sie Stromversorgung und Kabel und klicken Sie dann auf „Fortfahren“.</translation>
    </message>
</context>
<context>
    <name>TFrameAPBasicSet</name>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
</context>
<context>
    <name>TFrameAPDevList</name>
    <message>
        <source>Adapters found</source>
        <translation>Gefundene Adapter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Look for adapters again</source>
        <translation>Erneut nach Adaptern suchen</translation>
    </message>
</context>
<context>
    <name>TFrameAPInst</name>
    <message>
        <source>Show the set-up steps again</source>
        <translation>Einrichtungsschritte noch einmal anzeigen</translation>
    </message>
    <message>
        <source>How to set up the adapter as an access point</source>
        <translation>So richten Sie den Adapter als Access Point ein</translation>
    </message>
    <message>
        <source>Review Steps</source>
        <translation>Schritte ansehen</translation>
    </message>
</context>
<context>
    <name>TFrameAPWPAPSKA</name>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
</context>
<context>
    <name>TFrameAPWirelessA</name>
    <message>
        <source>Network name</source>
        <translation>Netzwerkname</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Show network name</source>
        <translation>Netzwerknamen anzeigen</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
</context>
<context>
    <name>TFrameConnectMethod</name>
    <message>
        <source>Use WPS</source>
        <translation>WPS verwenden</translation>
    </message>
    <message>
        <source>The adapter gets the network settings from the router</source>
        <translation>Der Adapter erhält die Netzwerkeinstellungen vom Router</translation>
    </message>
    <message>
        <source>Skip WPS</source>
        <translation>Ohne WPS</translation>
    </message>
    <message>
        <source>Choose the network from a list</source>
        <translation>Netzwerk aus einer Liste wählen</translation>
    </message>
    <message>
        <source>How do you want to connect?</source>
        <translation>Wie möchten Sie die Verbindung herstellen?</translation>
    </message>
</context>
<context>
    <name>TFrameFinish</name>
    <message>
        <source>The adapter is set up</source>
        <translation>Der Adapter ist eingerichtet</translation>
    </message>
</context>
<context>
    <name>TFrameHProfSSID</name>
    <message>
        <source>Network name (SSID)</source>
        <translation>Netzwerkname (SSID)</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
</context>
<context>
    <name>TFrameInstLast</name>
    <message>
        <source>Connect the adapter to the console</source>
        <translation>Adapter mit der Konsole verbinden</translation>
    </message>
</context>
<context>
    <name>TFrameInstruction</name>
    <message>
        <source>Show the connection steps again</source>
        <translation>Anschlussschritte noch einmal anzeigen</translation>
    </message>
    <message>
        <source>How to connect the adapter</source>
        <translation>So schließen Sie den Adapter an</translation>
    </message>
    <message>
        <source>Review Steps</source>
        <translation>Schritte ansehen</translation>
    </message>
</context>
<context>
    <name>TFrameInternet</name>
    <message>
        <source>Get an address automatically (DHCP)</source>
        <translation>Adresse automatisch beziehen (DHCP)</translation>
    </message>
    <message>
        <source>Use a fixed address</source>
        <translation>Feste Adresse verwenden</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Standardgateway</translation>
    </message>
</context>
<context>
    <name>TFrameLicense</name>
    <message>
        <source>I accept the terms of the license agreement</source>
        <translation>Ich nehme die Bedingungen des Lizenzvertrags an</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Lizenzvertrag</translation>
    </message>
    <message>
        <source>The English license is the binding one; the translation is for your information.</source>
        <translation>Verbindlich ist die englische Lizenz; die Übersetzung dient nur zu Ihrer Information.</translation>
    </message>
    <message>
        <source>Show the translation</source>
        <translation>Übersetzung anzeigen</translation>
    </message>
    <message>
        <source>Show the English license</source>
        <translation>Englischen Lizenztext anzeigen</translation>
    </message>
</context>
<context>
    <name>TFrameLinkStatus</name>
    <message>
        <source>The adapter is connected</source>
        <translation>Der Adapter ist verbunden</translation>
    </message>
    <message>
        <source>WPS PIN setup did not finish</source>
        <translation>Einrichtung per WPS-PIN nicht abgeschlossen</translation>
    </message>
    <message>
        <source>WPS push-button setup did not finish</source>
        <translation>Einrichtung per WPS-Taste nicht abgeschlossen</translation>
    </message>
    <message>
        <source>The network did not let the adapter in</source>
        <translation>Das Netzwerk hat den Adapter abgewiesen</translation>
    </message>
    <message>
        <source>The adapter is not connected</source>
        <translation>Der Adapter ist nicht verbunden</translation>
    </message>
    <message>
        <source>%1 of %2 bars</source>
        <translation>%1 von %2 Balken</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Verbindungsqualität</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Link status</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>the joined network&apos;s name in quotes</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>TFrameNewPw</name>
    <message>
        <source>New password</source>
        <translation>Neues Kennwort</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Kennwort bestätigen</translation>
    </message>
    <message>
        <source>Remember the password on this computer</source>
        <translation>Kennwort auf diesem Computer speichern</translation>
    </message>
</context>
<context>
    <name>TFramePSK</name>
    <message>
        <source>Network password</source>
        <translation>Netzwerkkennwort</translation>
    </message>
</context>
<context>
    <name>TFrameRadioChoice</name>
    <message>
        <source>Access point</source>
        <translation>Access Point</translation>
    </message>
    <message>
        <source>Gaming adapter</source>
        <translation>Gaming-Adapter</translation>
    </message>
    <message>
        <source>Head-to-head</source>
        <translation>Direktverbindung</translation>
    </message>
    <message>
        <source>Console to internet</source>
        <translation>Konsole ins Internet</translation>
    </message>
    <message>
        <source>Create the settings for both adapters</source>
        <translation>Einstellungen für beide Adapter erstellen</translation>
    </message>
    <message>
        <source>Take the settings from the other adapter</source>
        <translation>Einstellungen des anderen Adapters übernehmen</translation>
    </message>
    <message>
        <source>Enter the settings by hand</source>
        <translation>Einstellungen manuell eingeben</translation>
    </message>
</context>
<context>
    <name>TFrameSPSelectWPS</name>
    <message>
        <source>Use WPS</source>
        <translation>WPS verwenden</translation>
    </message>
    <message>
        <source>Skip WPS</source>
        <translation>Ohne WPS</translation>
    </message>
    <message>
        <source>Enter the network&apos;s security by hand</source>
        <translation>Sicherheitseinstellungen des Netzwerks manuell eingeben</translation>
    </message>
</context>
<context>
    <name>TFrameSPWPAPSK</name>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
</context>
<context>
    <name>TFrameSSID</name>
    <message>
        <source>Network name (SSID)</source>
        <translation>Netzwerkname (SSID)</translation>
    </message>
</context>
<context>
    <name>TFrameSecurity</name>
    <message>
        <source>WPA or WPA2 Personal</source>
        <translation>WPA oder WPA2 Personal</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>No security</source>
        <translation>Keine Sicherheit</translation>
    </message>
</context>
<context>
    <name>TFrameWEP</name>
    <message>
        <source>Key number</source>
        <translation>Schlüsselnummer</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentifizierung</translation>
    </message>
</context>
<context>
    <name>TFrameWEPEntry</name>
    <message>
        <source>Key length</source>
        <translation>Schlüssellänge</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>WEP key</source>
        <translation>WEP-Schlüssel</translation>
    </message>
    <message>
        <source>WEP key %1</source>
        <translation>WEP-Schlüssel %1</translation>
    </message>
</context>
<context>
    <name>TFrameWNList</name>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>Wireless networks</source>
        <translation>WLANs</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Look for wireless networks again</source>
        <translation>Erneut nach WLANs suchen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connect to the selected network</source>
        <translation>Mit dem gewählten Netzwerk verbinden</translation>
    </message>
    <message>
        <source>GHz</source>
        <translation>GHz</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Sort by network name</source>
        <translation>Nach Netzwerkname sortieren</translation>
    </message>
    <message>
        <source>Sort by band</source>
        <translation>Nach Band sortieren</translation>
    </message>
    <message>
        <source>Sort by channel</source>
        <translation>Nach Kanal sortieren</translation>
    </message>
    <message>
        <source>Sort by signal</source>
        <translation>Nach Signal sortieren</translation>
    </message>
    <message>
        <source>Sort by security</source>
        <translation>Nach Sicherheit sortieren</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Netzwerkname</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>signal strength in the survey list</comment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>TFrameWPSMethod</name>
    <message>
        <source>Push button</source>
        <translation>Tastendruck</translation>
    </message>
    <message>
        <source>Press the WPS button on your router</source>
        <translation>Drücken Sie die WPS-Taste am Router</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Type the adapter&apos;s PIN into your router&apos;s settings</source>
        <translation>Die PIN des Adapters in die Einstellungen des Routers eingeben</translation>
    </message>
</context>
<context>
    <name>TFrameWPSPBC</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Handbuch öffnen</translation>
    </message>
    <message>
        <source>Press the WPS button on your router</source>
        <translation>Drücken Sie die WPS-Taste am Router</translation>
    </message>
</context>
<context>
    <name>TFrameWPSPIN</name>
    <message>
        <source>Adapter PIN</source>
        <translation>Adapter-PIN</translation>
    </message>
    <message>
        <source>Enter the adapter&apos;s PIN in your router</source>
        <translation>PIN des Adapters im Router eingeben</translation>
    </message>
</context>
<context>
    <name>TFrameWPSProgress</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Connecting with WPS</source>
        <translation>Verbindung per WPS</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
</context>
<context>
    <name>TFrameWelcome</name>
    <message>
        <source>Start setting up the adapter</source>
        <translation>Einrichtung des Adapters starten</translation>
    </message>
    <message>
        <source>Welcome to the adapter&apos;s Setup Wizard</source>
        <translation>Willkommen beim Einrichtungsassistenten des Adapters</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Einrichtung starten</translation>
    </message>
</context>
</TS>
