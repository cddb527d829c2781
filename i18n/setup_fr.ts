<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>KeyRules</name>
    <message>
        <source>The adapter&apos;s password may use only the letters A–Z and a–z, digits, spaces and the symbols of an English keyboard (no accented letters, no € and no characters of other scripts).</source>
        <translation>Le mot de passe de l’adaptateur ne peut contenir que les lettres A–Z et a–z, des chiffres, des espaces et les symboles d’un clavier anglais (ni lettres accentuées, ni ç, ni €, ni caractères d’autres écritures).</translation>
    </message>
    <message>
        <source>The adapter&apos;s password must have 1 to %1 characters.</source>
        <translation>Le mot de passe de l’adaptateur doit comporter de 1 à %1&#xa0;caractères.</translation>
    </message>
</context>
<context>
    <name>TFormChangePW</name>
    <message>
        <source>New adapter password</source>
        <translation>Nouveau mot de passe de l’adaptateur</translation>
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
        <translation>Deux adaptateurs ont répondu. L’assistant configure celui dont l’adresse MAC est %1&#xa0;; %2 reste inchangé. Pour configurer plutôt l’autre, éteignez celui-ci et relancez l’assistant.</translation>
    </message>
    <message>
        <source>Adapter Setup</source>
        <comment>the window&apos;s title: the menu entry&apos;s name</comment>
        <translation>Configuration de l’adaptateur</translation>
    </message>
    <message>
        <source>No web browser was found to open the user guide. You can open it yourself in a browser: %1</source>
        <translation>Aucun navigateur web n’a été trouvé pour ouvrir le guide de l’utilisateur. Vous pouvez l’ouvrir vous-même dans un navigateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Register Online</source>
        <translation>Enregistrer en ligne</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>Saisie manuelle</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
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
        <translation>Appuyez sur le bouton de votre adaptateur de jeu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TFormPassword</name>
    <message>
        <source>Adapter password</source>
        <translation>Mot de passe</translation>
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
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Less than 10 seconds left</source>
        <translation>Moins de 10 secondes restantes</translation>
    </message>
    <message numerus="yes">
        <source>About %n seconds left</source>
        <translation>
            <numerusform>Environ %n seconde restante</numerusform>
            <numerusform>Environ %n secondes restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>About 1 minute left</source>
        <translation>Environ 1 minute restante</translation>
    </message>
    <message numerus="yes">
        <source>About %n minutes left</source>
        <translation>
            <numerusform>Environ %n minute restante</numerusform>
            <numerusform>Environ %n minutes restantes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFormSelSecurity</name>
    <message>
        <source>Passphrase</source>
        <translation>Phrase secrète</translation>
    </message>
    <message>
        <source>Up to 16 characters</source>
        <translation>16&#xa0;caractères au plus</translation>
    </message>
    <message>
        <source>WEP key</source>
        <translation>Clé WEP</translation>
    </message>
    <message>
        <source>5 or 13 characters, or 10 or 26 hex digits</source>
        <translation>5 ou 13&#xa0;caractères, ou 10 ou 26&#xa0;chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>8 to 63 characters, or 64 hexadecimal digits</source>
        <translation>8 à 63&#xa0;caractères, ou 64&#xa0;chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Network key</source>
        <translation>Clé du réseau</translation>
    </message>
</context>
<context>
    <name>TFormSetOther</name>
    <message>
        <source>Do you want to configure another device?</source>
        <translation>Configurer un autre appareil&#xa0;?</translation>
    </message>
    <message>
        <source>If you want to configure another device, please connect the device to your computer.</source>
        <translation>Pour configurer un autre appareil, branchez-le sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>TFormUDPConsole</name>
    <message>
        <source>Protocol console</source>
        <translation>Console du protocole</translation>
    </message>
    <message>
        <source>Protocol trace</source>
        <translation>Trace du protocole</translation>
    </message>
</context>
<context>
    <name>TFormWEPLevel</name>
    <message>
        <source>WEP key length</source>
        <translation>Longueur de la clé WEP</translation>
    </message>
    <message>
        <source>Select the level of WEP encryption:</source>
        <translation>Choisissez le niveau de chiffrement WEP&#xa0;:</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64&#xa0;bits</translation>
    </message>
    <message>
        <source>128-bit</source>
        <translation>128&#xa0;bits</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Don&apos;t show this warning again</source>
        <translation>Ne plus afficher cet avertissement</translation>
    </message>
    <message>
        <source>Open network</source>
        <translation>Réseau ouvert</translation>
    </message>
    <message>
        <source>This network has no security.</source>
        <translation>Ce réseau n’est pas sécurisé.</translation>
    </message>
    <message>
        <source>Anyone nearby can use it and may see what you send over it. Connect anyway?</source>
        <translation>Toute personne à proximité peut l’utiliser et voir ce que vous y envoyez. Voulez-vous vous connecter malgré tout&#xa0;?</translation>
    </message>
    <message>
        <source>Adapter not found</source>
        <translation>Aucun adaptateur</translation>
    </message>
    <message>
        <source>The wizard cannot reach the adapter.</source>
        <translation>L’assistant ne trouve pas l’adaptateur.</translation>
    </message>
    <message>
        <source>Is the adapter switched on?</source>
        <translation>L’adaptateur est-il allumé&#xa0;?</translation>
    </message>
    <message>
        <source>Is the cable plugged in at both ends?</source>
        <translation>Le câble est-il bien branché&#xa0;?</translation>
    </message>
    <message>
        <source>Is your computer on the same network?</source>
        <translation>L’ordinateur est-il sur le même réseau&#xa0;?</translation>
    </message>
    <message>
        <source>Click Continue to try again.</source>
        <translation>Cliquez sur Continuer pour réessayer.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>The adapter did not accept the password.</source>
        <translation>L’adaptateur a refusé le mot de passe.</translation>
    </message>
    <message>
        <source>Check it and try again; passwords are case-sensitive. Forgotten it? Reset the adapter to its factory settings as the user guide describes.</source>
        <translation>Vérifiez-le et réessayez en respectant les majuscules et les minuscules. Mot de passe oublié&#xa0;? Rétablissez les paramètres d’usine de l’adaptateur comme l’explique le guide de l’utilisateur.</translation>
    </message>
    <message>
        <source>The wizard cannot reach the adapter. Check its power and its cable, then click Continue.</source>
        <translation>L’assistant ne trouve pas l’adaptateur. Vérifiez son alimentation et son câble, puis cliquez sur Continuer.</translation>
    </message>
</context>
<context>
    <name>TFrameAPBasicSet</name>
    <message>
        <source>Device name</source>
        <translation>Nom de l’appareil</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
</context>
<context>
    <name>TFrameAPDevList</name>
    <message>
        <source>Adapters found</source>
        <translation>Adaptateurs trouvés</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Look for adapters again</source>
        <translation>Rechercher à nouveau les adaptateurs</translation>
    </message>
</context>
<context>
    <name>TFrameAPInst</name>
    <message>
        <source>Show the set-up steps again</source>
        <translation>Afficher à nouveau les étapes de configuration</translation>
    </message>
    <message>
        <source>How to set up the adapter as an access point</source>
        <translation>Comment configurer l’adaptateur en point d’accès</translation>
    </message>
    <message>
        <source>Review Steps</source>
        <translation>Revoir les étapes</translation>
    </message>
</context>
<context>
    <name>TFrameAPWPAPSKA</name>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>TFrameAPWirelessA</name>
    <message>
        <source>Network name</source>
        <translation>Nom du réseau</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Show network name</source>
        <translation>Afficher le nom du réseau</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
</context>
<context>
    <name>TFrameConnectMethod</name>
    <message>
        <source>Use WPS</source>
        <translation>Utiliser WPS</translation>
    </message>
    <message>
        <source>The adapter gets the network settings from the router</source>
        <translation>L’adaptateur obtient les paramètres du réseau auprès du routeur</translation>
    </message>
    <message>
        <source>Skip WPS</source>
        <translation>Sans WPS</translation>
    </message>
    <message>
        <source>Choose the network from a list</source>
        <translation>Choisir le réseau dans une liste</translation>
    </message>
    <message>
        <source>How do you want to connect?</source>
        <translation>Comment voulez-vous vous connecter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TFrameFinish</name>
    <message>
        <source>The adapter is set up</source>
        <translation>L’adaptateur est configuré</translation>
    </message>
</context>
<context>
    <name>TFrameHProfSSID</name>
    <message>
        <source>Network name (SSID)</source>
        <translation>Nom du réseau (SSID)</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
</context>
<context>
    <name>TFrameInstLast</name>
    <message>
        <source>Connect the adapter to the console</source>
        <translation>Reliez l’adaptateur à la console</translation>
    </message>
</context>
<context>
    <name>TFrameInstruction</name>
    <message>
        <source>Show the connection steps again</source>
        <translation>Afficher à nouveau les étapes de branchement</translation>
    </message>
    <message>
        <source>How to connect the adapter</source>
        <translation>Comment brancher l’adaptateur</translation>
    </message>
    <message>
        <source>Review Steps</source>
        <translation>Revoir les étapes</translation>
    </message>
</context>
<context>
    <name>TFrameInternet</name>
    <message>
        <source>Get an address automatically (DHCP)</source>
        <translation>Obtenir une adresse automatiquement (DHCP)</translation>
    </message>
    <message>
        <source>Use a fixed address</source>
        <translation>Utiliser une adresse fixe</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Default gateway</source>
        <translation>Passerelle par défaut</translation>
    </message>
</context>
<context>
    <name>TFrameLicense</name>
    <message>
        <source>I accept the terms of the license agreement</source>
        <translation>J’accepte les termes du contrat de licence</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>The English license is the binding one; the translation is for your information.</source>
        <translation>Seule la licence en anglais fait foi&#xa0;; la traduction vous est fournie à titre d’information.</translation>
    </message>
    <message>
        <source>Show the translation</source>
        <translation>Afficher la traduction</translation>
    </message>
    <message>
        <source>Show the English license</source>
        <translation>Afficher la licence en anglais</translation>
    </message>
</context>
<context>
    <name>TFrameLinkStatus</name>
    <message>
        <source>The adapter is connected</source>
        <translation>L’adaptateur est connecté</translation>
    </message>
    <message>
        <source>WPS PIN setup did not finish</source>
        <translation>La configuration WPS par PIN n’a pas abouti</translation>
    </message>
    <message>
        <source>WPS push-button setup did not finish</source>
        <translation>La configuration WPS par bouton n’a pas abouti</translation>
    </message>
    <message>
        <source>The network did not let the adapter in</source>
        <translation>Le réseau a refusé l’adaptateur</translation>
    </message>
    <message>
        <source>The adapter is not connected</source>
        <translation>L’adaptateur n’est pas connecté</translation>
    </message>
    <message>
        <source>%1 of %2 bars</source>
        <translation>Barres&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Force du signal</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Qualité de la liaison</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Link status</source>
        <translation>État de la liaison</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>the joined network&apos;s name in quotes</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TFrameNewPw</name>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmation du mot de passe</translation>
    </message>
    <message>
        <source>Remember the password on this computer</source>
        <translation>Mémoriser le mot de passe sur cet ordinateur</translation>
    </message>
</context>
<context>
    <name>TFramePSK</name>
    <message>
        <source>Network password</source>
        <translation>Mot de passe du réseau</translation>
    </message>
</context>
<context>
    <name>TFrameRadioChoice</name>
    <message>
        <source>Access point</source>
        <translation>Point d’accès</translation>
    </message>
    <message>
        <source>Gaming adapter</source>
        <translation>Adaptateur de jeu</translation>
    </message>
    <message>
        <source>Head-to-head</source>
        <translation>Face-à-face</translation>
    </message>
    <message>
        <source>Console to internet</source>
        <translation>Console vers Internet</translation>
    </message>
    <message>
        <source>Create the settings for both adapters</source>
        <translation>Créer les paramètres des deux adaptateurs</translation>
    </message>
    <message>
        <source>Take the settings from the other adapter</source>
        <translation>Reprendre les paramètres de l’autre adaptateur</translation>
    </message>
    <message>
        <source>Enter the settings by hand</source>
        <translation>Saisir les paramètres à la main</translation>
    </message>
</context>
<context>
    <name>TFrameSPSelectWPS</name>
    <message>
        <source>Use WPS</source>
        <translation>Utiliser WPS</translation>
    </message>
    <message>
        <source>Skip WPS</source>
        <translation>Sans WPS</translation>
    </message>
    <message>
        <source>Enter the network&apos;s security by hand</source>
        <translation>Saisir à la main les paramètres de sécurité du réseau</translation>
    </message>
</context>
<context>
    <name>TFrameSPWPAPSK</name>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
</context>
<context>
    <name>TFrameSSID</name>
    <message>
        <source>Network name (SSID)</source>
        <translation>Nom du réseau (SSID)</translation>
    </message>
</context>
<context>
    <name>TFrameSecurity</name>
    <message>
        <source>WPA or WPA2 Personal</source>
        <translation>WPA ou WPA2 Personnel</translation>
    </message>
    <message>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>No security</source>
        <translation>Aucune sécurité</translation>
    </message>
</context>
<context>
    <name>TFrameWEP</name>
    <message>
        <source>Key number</source>
        <translation>Numéro de clé</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
</context>
<context>
    <name>TFrameWEPEntry</name>
    <message>
        <source>Key length</source>
        <translation>Longueur de clé</translation>
    </message>
    <message>
        <source>Passphrase</source>
        <translation>Phrase secrète</translation>
    </message>
    <message>
        <source>WEP key</source>
        <translation>Clé WEP</translation>
    </message>
    <message>
        <source>WEP key %1</source>
        <translation>Clé WEP %1</translation>
    </message>
</context>
<context>
    <name>TFrameWNList</name>
    <message>
        <source>Searching...</source>
        <translation>Recherche en cours…</translation>
    </message>
    <message>
        <source>Wireless networks</source>
        <translation>Réseaux sans fil</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Look for wireless networks again</source>
        <translation>Rechercher à nouveau les réseaux sans fil</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Connect to the selected network</source>
        <translation>Se connecter au réseau sélectionné</translation>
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
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Sort by network name</source>
        <translation>Trier par nom de réseau</translation>
    </message>
    <message>
        <source>Sort by band</source>
        <translation>Trier par bande</translation>
    </message>
    <message>
        <source>Sort by channel</source>
        <translation>Trier par canal</translation>
    </message>
    <message>
        <source>Sort by signal</source>
        <translation>Trier par signal</translation>
    </message>
    <message>
        <source>Sort by security</source>
        <translation>Trier par sécurité</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Nom du réseau</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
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
        <translation>Bouton-poussoir</translation>
    </message>
    <message>
        <source>Press the WPS button on your router</source>
        <translation>Appuyez sur le bouton WPS de votre routeur</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Type the adapter&apos;s PIN into your router&apos;s settings</source>
        <translation>Saisissez le PIN de l’adaptateur dans les paramètres de votre routeur</translation>
    </message>
</context>
<context>
    <name>TFrameWPSPBC</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Ouvrir le guide de l’utilisateur</translation>
    </message>
    <message>
        <source>Press the WPS button on your router</source>
        <translation>Appuyez sur le bouton WPS de votre routeur</translation>
    </message>
</context>
<context>
    <name>TFrameWPSPIN</name>
    <message>
        <source>Adapter PIN</source>
        <translation>Code PIN de l’adaptateur</translation>
    </message>
    <message>
        <source>Enter the adapter&apos;s PIN in your router</source>
        <translation>Saisissez le PIN de l’adaptateur dans votre routeur</translation>
    </message>
</context>
<context>
    <name>TFrameWPSProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Connecting with WPS</source>
        <translation>Connexion par WPS</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1&#xa0;pour cent</translation>
    </message>
</context>
<context>
    <name>TFrameWelcome</name>
    <message>
        <source>Start setting up the adapter</source>
        <translation>Commencer la configuration de l’adaptateur</translation>
    </message>
    <message>
        <source>Welcome to the adapter&apos;s Setup Wizard</source>
        <translation>Bienvenue dans l’assistant de configuration de l’adaptateur</translation>
    </message>
    <message>
        <source>Start Setup</source>
        <translation>Commencer</translation>
    </message>
</context>
</TS>
