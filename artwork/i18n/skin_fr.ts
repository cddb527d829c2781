<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>Skin</name>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless  ·  2.4 GHz and 5 GHz</source>
            <extracomment>brand</extracomment>
            <translation>Wi-Fi bibande  ·  2,4 GHz et 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless gaming adapter  ·  Setup Wizard</source>
            <extracomment>brand</extracomment>
            <translation>Adaptateur de jeu Wi-Fi bibande  ·  Assistant de configuration</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Welcome</source>
            <extracomment>brand</extracomment>
            <translation>Accueil</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare</source>
            <extracomment>brand</extracomment>
            <translation>Préparer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network</source>
            <extracomment>brand</extracomment>
            <translation>Réseau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect</source>
            <extracomment>brand</extracomment>
            <translation>Connecter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Finish</source>
            <extracomment>brand</extracomment>
            <translation>Terminer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Manual Setup</source>
            <extracomment>ImgAdvSetupN</extracomment>
            <translation>Manuel</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the new password for the adapter twice.</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>Tapez deux fois le nouveau mot de passe.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New password</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>Nouveau code</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>Confirmer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters. Case-sensitive.</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>15 caractères au plus. Majuscules comprises.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Change password</source>
            <extracomment>ImgBgChangePW</extracomment>
            <translation>Changer le mot de passe</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup Wizard</source>
            <extracomment>ImgBgMain1</extracomment>
            <translation>Assistant</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your dual-band wireless gaming adapter to your wireless network.</source>
            <extracomment>ImgBgMain1</extracomment>
            <translation>Connectez votre adaptateur de jeu Wi-Fi bibande à votre réseau sans fil.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the password of your gaming adapter to sign in.</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>Entrez le mot de passe de l'adaptateur pour vous connecter.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Password</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>Code</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>A new adapter uses the factory password printed on its label. Passwords are case-sensitive.</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>Un adaptateur neuf utilise le mot de passe d'usine de son étiquette. Les majuscules comptent.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter password</source>
            <extracomment>ImgBgPassword</extracomment>
            <translation>Connexion</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter.</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>L'assistant ne joint pas l'adaptateur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the adapter switched on?</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>L'adaptateur est-il allumé ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the cable plugged in at both ends?</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>Le câble est-il branché des deux côtés ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is your computer on the same network?</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>L'ordinateur est-il sur le même réseau ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Continue to try again.</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>Continuer pour réessayer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter not found</source>
            <extracomment>ImgBgWarningNoAdapter</extracomment>
            <translation>Introuvable</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter. Check its power and its cable, then click Continue.</source>
            <extracomment>ImgBgWarningNoAdapter2</extracomment>
            <translation>L'assistant ne joint pas l'adaptateur. Vérifiez son alimentation et son câble, puis cliquez sur Continuer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not accept the password.</source>
            <extracomment>ImgBgWarningPW</extracomment>
            <translation>L'adaptateur a refusé le mot de passe.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check it and try again; passwords are case-sensitive. Forgotten it? Reset the adapter to its factory settings as the user guide describes.</source>
            <extracomment>ImgBgWarningPW</extracomment>
            <translation>Vérifiez-le et réessayez ; les majuscules comptent. Oublié ? Remettez l'adaptateur aux réglages d'usine comme l'explique le guide.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wrong password</source>
            <extracomment>ImgBgWarningPW</extracomment>
            <translation>Mot de passe erroné</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network has no security.</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>Ce réseau n'est pas protégé.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Anyone nearby can use it and may see what you send over it. Connect anyway?</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>Tout voisin peut l'utiliser et voir ce que vous envoyez. Se connecter quand même ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Don't show this warning again</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>Ne plus afficher cet avertissement</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open network</source>
            <extracomment>ImgBgWarningSecrity</extracomment>
            <translation>Réseau ouvert</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Back</source>
            <extracomment>ImgBtnBack2N</extracomment>
            <translation>Retour</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Cancel</source>
            <extracomment>ImgBtnCancel1N</extracomment>
            <translation>Annuler</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Continue</source>
            <extracomment>ImgBtnContinueN</extracomment>
            <translation>Continuer</translation>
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
            <translation>Quitter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Next</source>
            <extracomment>ImgBtnNextN</extracomment>
            <translation>Suivant</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No</source>
            <extracomment>ImgBtnNoN</extracomment>
            <translation>Non</translation>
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
            <translation>Enregistrer en ligne</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Refresh</source>
            <extracomment>ImgBtnRefresh2N</extracomment>
            <translation>Actualiser</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Review Steps</source>
            <extracomment>ImgBtnReviewN</extracomment>
            <translation>Revoir</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Save</source>
            <extracomment>ImgBtnSaveN</extracomment>
            <translation>Valider</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip</source>
            <extracomment>ImgBtnSkip2N</extracomment>
            <translation>Ignorer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip WPS</source>
            <extracomment>ImgBtnSkipN</extracomment>
            <translation>Sans WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start Setup</source>
            <extracomment>ImgBtnStartN</extracomment>
            <translation>Commencer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>User Guide</source>
            <extracomment>ImgBtnUGN</extracomment>
            <translation>Guide</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use WPS</source>
            <extracomment>ImgBtnUseWPSN</extracomment>
            <translation>Utiliser WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Yes</source>
            <extracomment>ImgBtnYesN</extracomment>
            <translation>Oui</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>These adapters were found on your network. Select one to see its settings.</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Ces adaptateurs ont été trouvés sur votre réseau. Choisissez-en un pour voir ses réglages.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapters</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Adaptateurs</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Domain</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Domaine</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Firmware</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Micrologiciel</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>MAC address</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Adresse MAC</translation>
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
            <translation>Canal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Sécurité</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the adapter to set up</source>
            <extracomment>ImgFrBgAPDevList</extracomment>
            <translation>Choisissez l'adaptateur à configurer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug one end of the Ethernet cable into the adapter and the other end into a free LAN port of your router.</source>
            <extracomment>ImgFrBgAPInst2</extracomment>
            <translation>Branchez une extrémité du câble Ethernet sur l'adaptateur et l'autre sur un port LAN libre du routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the adapter to your router</source>
            <extracomment>ImgFrBgAPInst2</extracomment>
            <translation>Reliez l'adaptateur au routeur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the gaming adapter and into a wall outlet. Wait about 30 seconds while it starts.</source>
            <extracomment>ImgFrBgAPInst3</extracomment>
            <translation>Branchez le bloc d'alimentation sur l'adaptateur et sur une prise murale. Attendez environ 30 secondes qu'il démarre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the power</source>
            <extracomment>ImgFrBgAPInst3</extracomment>
            <translation>Branchez l'alimentation</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light should be on and the LAN light on or flashing.</source>
            <extracomment>ImgFrBgAPInst4</extracomment>
            <translation>Le voyant Power doit être allumé, le voyant LAN allumé ou clignotant.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the lights</source>
            <extracomment>ImgFrBgAPInst4</extracomment>
            <translation>Vérifiez les voyants</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for adapters on your network.</source>
            <extracomment>ImgFrBgAPInst5</extracomment>
            <translation>Cliquez sur Suivant. L'assistant cherche les adaptateurs sur votre réseau.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Go through the steps again.</source>
            <extracomment>ImgFrBgAPInst5</extracomment>
            <translation>Reprenez les étapes.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find the adapter</source>
            <extracomment>ImgFrBgAPInst5</extracomment>
            <translation>Prêt à trouver l'adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point, set its password and choose how it gets its address.</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Nommez le point d'accès, fixez son mot de passe et choisissez comment il obtient son adresse.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 32 characters</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>32 caractères au plus</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Device name</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Nom de l'appareil</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>15 caractères au plus</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Automatic or a fixed address</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Automatique ou fixe</translation>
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
            <translation>Adresse IP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet mask</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Masque</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gateway</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Passerelle</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point basics</source>
            <extracomment>ImgFrBgAPProfBasic</extracomment>
            <translation>Point d'accès : l'essentiel</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current and new settings of the access point. Save stores the new ones.</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Réglages actuels et nouveaux du point d'accès. Valider applique les nouveaux.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Actuel</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Nouveau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (5 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Nom du réseau (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (5 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Canal (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (5 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Sécurité (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Nom du réseau (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Canal (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Sécurité (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the access point settings</source>
            <extracomment>ImgFrBgAPProfConfirm</extracomment>
            <translation>Vérifiez les réglages du point d'accès</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the key, or type the key itself.</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>Tapez une phrase secrète pour créer la clé, ou la clé elle-même.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key length</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>Longueur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 16 characters</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>16 caractères au plus</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passphrase</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>Phrase secrète</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>10 or 26 digits, 0-9 and A-F</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>10 ou 26 chiffres, 0-9 et A-F</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>Clé WEP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (5 GHz)</source>
            <extracomment>ImgFrBgAPProfWEPA</extracomment>
            <translation>Clé WEP (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfWEPG</extracomment>
            <translation>Clé WEP (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption and type the password of the access point's network.</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>Choisissez le chiffrement et tapez le mot de passe du réseau du point d'accès.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Encryption</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>Chiffrement</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>8 à 63 caractères</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (5 GHz)</source>
            <extracomment>ImgFrBgAPProfWPAPSKA</extracomment>
            <translation>Mot de passe WPA (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfWPAPSKG</extracomment>
            <translation>Mot de passe WPA (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point's wireless network and choose its security.</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>Nommez le réseau sans fil du point d'accès et choisissez sa sécurité.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>Nom du réseau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Whether devices see the network</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>Réseau visible ou non</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Show name</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>Afficher le nom</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (5 GHz)</source>
            <extracomment>ImgFrBgAPProfWirelessA</extracomment>
            <translation>Réglages sans fil (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (2.4 GHz)</source>
            <extracomment>ImgFrBgAPProfWirelessG</extracomment>
            <translation>Réglages sans fil (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Pick the band or bands the access point sends on.</source>
            <extracomment>ImgFrBgAPProfWlMode</extracomment>
            <translation>Choisissez la ou les bandes sur lesquelles le point d'accès émet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz and 5 GHz</source>
            <extracomment>ImgFrBgAPProfWlMode</extracomment>
            <translation>2,4 GHz et 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band of the access point</source>
            <extracomment>ImgFrBgAPProfWlMode</extracomment>
            <translation>Choisissez la bande du point d'accès</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the channel both adapters use. Auto lets the adapter pick a free one.</source>
            <extracomment>ImgFrBgAdHoc</extracomment>
            <translation>Choisissez le canal des deux adaptateurs. Auto laisse l'adaptateur choisir un canal libre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Auto is fine in most homes</source>
            <extracomment>ImgFrBgAdHoc</extracomment>
            <translation>Auto convient presque partout</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head settings</source>
            <extracomment>ImgFrBgAdHoc</extracomment>
            <translation>Réglages face à face</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band and the channel both adapters use. Auto lets the adapter pick a free channel.</source>
            <extracomment>ImgFrBgAdHoc2</extracomment>
            <translation>Choisissez la bande et le canal des deux adaptateurs. Auto laisse l'adaptateur choisir un canal libre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The same on both adapters</source>
            <extracomment>ImgFrBgAdHoc2</extracomment>
            <translation>Identique sur les deux</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Band</source>
            <extracomment>ImgFrBgAdHoc2</extracomment>
            <translation>Bande</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Next to save the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>L'adaptateur sera configuré comme ci-dessous. Suivant enregistre les réglages ; l'adaptateur redémarre ensuite, en une minute environ. Retour permet de modifier.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless network</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>Réseau sans fil</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter address</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>Adresse de l'adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network type</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>Type de réseau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet</source>
            <extracomment>ImgFrBgConfirm</extracomment>
            <translation>Masque</translation>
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
            <translation>Vérifiez vos réglages</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Save to store the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>ImgFrBgConfirm2</extracomment>
            <translation>L'adaptateur sera configuré comme ci-dessous. Valider enregistre les réglages ; l'adaptateur redémarre ensuite, en une minute environ. Retour permet de modifier.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose how the adapter joins your wireless network.</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>Choisissez comment l'adaptateur rejoint votre réseau sans fil.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router has a WPS button or a WPS PIN, the adapter gets the network settings straight from the router. No typing needed.</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>Si votre routeur a un bouton WPS ou un code PIN WPS, l'adaptateur reçoit les réglages directement. Rien à saisir.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose from a list</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>Choisir dans une liste</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>See the wireless networks around the adapter, pick yours and type its password.</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>Voyez les réseaux sans fil autour de l'adaptateur, choisissez le vôtre et tapez son mot de passe.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How do you want to connect?</source>
            <extracomment>ImgFrBgConnectMethod</extracomment>
            <translation>Comment vous connecter ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup is complete</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>Configuration terminée</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your gaming adapter is connected to your wireless network and ready to play.</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>Votre adaptateur de jeu est connecté à votre réseau sans fil : à vous de jouer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Finish to close the wizard.</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>Cliquez sur Terminer pour fermer l'assistant.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Register Online to register your adapter and hear about updates.</source>
            <extracomment>ImgFrBgFinish</extracomment>
            <translation>« Enregistrer en ligne » : recevez des nouvelles des mises à jour.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose whether two consoles play directly with each other, or your console goes online.</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Choisissez si deux consoles jouent directement entre elles, ou si votre console va sur Internet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Two consoles play directly, without a router.</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Deux consoles jouent directement, sans routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Face à face</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console goes online through your wireless router.</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Votre console passe par votre routeur sans fil.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Console to internet</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Console vers Internet</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you play?</source>
            <extracomment>ImgFrBgGamingSetType</extracomment>
            <translation>Comment allez-vous jouer ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Give the link between the two adapters a name and pick its channel. Use the same on both adapters.</source>
            <extracomment>ImgFrBgHProfSSIDA</extracomment>
            <translation>Donnez un nom au lien entre les deux adaptateurs et choisissez son canal. Les mêmes sur les deux.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 GHz channels</source>
            <extracomment>ImgFrBgHProfSSIDA</extracomment>
            <translation>Canaux 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (5 GHz)</source>
            <extracomment>ImgFrBgHProfSSIDA</extracomment>
            <translation>Nommez le réseau face à face (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz channels</source>
            <extracomment>ImgFrBgHProfSSIDG</extracomment>
            <translation>Canaux 2,4 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (2.4 GHz)</source>
            <extracomment>ImgFrBgHProfSSIDG</extracomment>
            <translation>Nommez le réseau face à face (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters must use the same band.</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>Les deux adaptateurs doivent utiliser la même bande.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded.</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>Rapide et moins encombrée.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range.</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>Plus grande portée.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band</source>
            <extracomment>ImgFrBgHProfWlMode</extracomment>
            <translation>Choisissez la bande</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters need the same wireless settings. Choose how this adapter gets them.</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Les deux adaptateurs ont besoin des mêmes réglages. Choisissez comment celui-ci les obtient.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set this adapter up first, then the other one.</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Configurez celui-ci d'abord, puis l'autre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Create the settings for both adapters</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Créer les réglages des deux adaptateurs</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use the name and channel of the other adapter.</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Reprenez le nom et le canal de l'autre adaptateur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the settings by hand</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Saisir les réglages à la main</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up head-to-head play</source>
            <extracomment>ImgFrBgHeadSetOption</extracomment>
            <translation>Configurer le jeu face à face</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 1 of 5</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>Étape 1 sur 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the power socket on the back of the gaming adapter, then into a wall outlet.</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>Branchez le bloc d'alimentation à l'arrière de l'adaptateur de jeu, puis sur une prise murale.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light comes on. Give the adapter about 30 seconds to start up.</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>Le voyant Power s'allume. Laissez environ 30 secondes à l'adaptateur pour démarrer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use only the power adapter that came in the box.</source>
            <extracomment>ImgFrBgInstruction1</extracomment>
            <translation>N'utilisez que le bloc d'alimentation fourni.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 1 of 2</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>Dernières étapes : 1 sur 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your game console</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>Branchez votre console</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Unplug the Ethernet cable from your computer and plug it into your game console's network port. Leave the adapter switched on.</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>Débranchez le câble Ethernet de l'ordinateur et branchez-le sur le port réseau de votre console. Laissez l'adaptateur allumé.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>You can switch your computer's Wi-Fi back on now.</source>
            <extracomment>ImgFrBgInstruction10</extracomment>
            <translation>Vous pouvez réactiver le Wi-Fi de votre ordinateur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 2 of 2</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>Dernières étapes : 2 sur 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up your console</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>Configurez votre console</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>On your game console, open the network settings, choose a wired connection and let it get its settings automatically. Then run the console's connection test.</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>Sur la console, ouvrez les paramètres réseau, choisissez une connexion filaire avec réglages automatiques, puis lancez le test de connexion.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console now goes online through the adapter's wireless link.</source>
            <extracomment>ImgFrBgInstruction11</extracomment>
            <translation>Votre console passe maintenant par la liaison sans fil de l'adaptateur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 2 of 5</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>Étape 2 sur 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your computer</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>Branchez votre ordinateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Take the Ethernet cable that came with the adapter. Plug one end into the adapter's LAN port and the other end into your computer's network port.</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>Prenez le câble Ethernet fourni. Branchez une extrémité sur le port LAN de l'adaptateur et l'autre sur le port réseau de votre ordinateur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard reaches the adapter through this cable. At the end of setup you move the cable to your game console.</source>
            <extracomment>ImgFrBgInstruction2</extracomment>
            <translation>L'assistant joint l'adaptateur par ce câble. À la fin, vous brancherez ce câble sur votre console.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 3 of 5</source>
            <extracomment>ImgFrBgInstruction3</extracomment>
            <translation>Étape 3 sur 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Look at the front of the adapter. The Power light should be on, and the LAN light on or flashing.</source>
            <extracomment>ImgFrBgInstruction3</extracomment>
            <translation>Regardez la face avant de l'adaptateur. Le voyant Power doit être allumé, le voyant LAN allumé ou clignotant.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>LAN light off? Check that both ends of the cable are pushed in until they click, and that your computer is switched on.</source>
            <extracomment>ImgFrBgInstruction3</extracomment>
            <translation>Voyant LAN éteint ? Vérifiez que les deux bouts du câble sont enfoncés jusqu'au déclic et que l'ordinateur est allumé.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 4 of 5</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>Étape 4 sur 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare your computer</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>Préparez votre ordinateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your computer must be on the same network as the adapter. If it is also connected by Wi-Fi, switch Wi-Fi off until setup is finished.</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>Votre ordinateur doit être sur le même réseau que l'adaptateur. S'il est aussi connecté en Wi-Fi, coupez le Wi-Fi jusqu'à la fin.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your firewall asks whether the Setup Wizard may use the network, allow it.</source>
            <extracomment>ImgFrBgInstruction4</extracomment>
            <translation>Si votre pare-feu demande si l'assistant peut utiliser le réseau, autorisez-le.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 5 of 5</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>Étape 5 sur 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find your adapter</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>Prêt à trouver l'adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for the adapter on your network and signs in to it.</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>Cliquez sur Suivant. L'assistant cherche l'adaptateur sur votre réseau et s'y connecte.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If you are asked for a password, enter the adapter's password. A new adapter uses the factory password printed on its label.</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>Si un mot de passe est demandé, entrez celui de l'adaptateur. Un adaptateur neuf utilise le mot de passe d'usine imprimé sur son étiquette.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Something missed? Go through the steps again.</source>
            <extracomment>ImgFrBgInstruction5</extracomment>
            <translation>Un oubli ? Reprenez les étapes.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter needs its own address on your network. Most home routers hand one out automatically.</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>L'adaptateur a besoin de sa propre adresse sur votre réseau. La plupart des box la donnent automatiquement.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Recommended for most home networks.</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Conseillé pour la plupart des réseaux.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Get an address automatically (DHCP)</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Obtenir une adresse automatiquement (DHCP)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Only when your network has no DHCP server.</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Seulement sans serveur DHCP.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use a fixed address</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Utiliser une adresse fixe</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>For example 192.168.1.50</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Par exemple 192.168.1.50</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Filled in for you when left empty</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Rempli pour vous si vide</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Usually your router's address</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>En général l'adresse du routeur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Default gateway</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Passerelle</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How does the adapter get its address?</source>
            <extracomment>ImgFrBgInternet</extracomment>
            <translation>Comment l'adaptateur obtient-il son adresse ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please read the license agreement for the adapter and its setup software. You need to accept it to continue.</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>Lisez le contrat de licence de l'adaptateur et de son logiciel. Vous devez l'accepter pour continuer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Scroll to read the whole agreement, then tick the box below it.</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>Faites défiler tout le contrat, puis cochez la case en dessous.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>I accept the terms of the license agreement</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>J'accepte les termes du contrat de licence</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>License agreement</source>
            <extracomment>ImgFrBgLicense</extracomment>
            <translation>Contrat de licence</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has joined your wireless network. Click Next for the last steps: connecting your game console.</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>L'adaptateur a rejoint votre réseau sans fil. Cliquez sur Suivant pour les dernières étapes : brancher votre console.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connected</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>Connecté</translation>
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
            <translation>Qualité</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter is connected</source>
            <extracomment>ImgFrBgLinkStatus1</extracomment>
            <translation>Votre adaptateur est connecté</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter could not join the wireless network. Check that your router is switched on and within reach, and that you chose the right network. Click Back to start again.</source>
            <extracomment>ImgFrBgLinkStatusFail1</extracomment>
            <translation>L'adaptateur n'a pas pu rejoindre le réseau. Vérifiez que le routeur est allumé et à portée, et que vous avez choisi le bon réseau. Retour pour recommencer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is not connected</source>
            <extracomment>ImgFrBgLinkStatusFail1</extracomment>
            <translation>L'adaptateur n'est pas connecté</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The password or key may be wrong, or the security type may not match your router's. Check them (they are case-sensitive) and click Back to try again.</source>
            <extracomment>ImgFrBgLinkStatusFail2</extracomment>
            <translation>Le mot de passe ou la clé est peut-être faux, ou la sécurité ne correspond pas au routeur. Vérifiez-les (majuscules comprises) et cliquez sur Retour.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The network did not let the adapter in</source>
            <extracomment>ImgFrBgLinkStatusFail2</extracomment>
            <translation>Le réseau a refusé l'adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the settings from your router. Press the router's WPS button within two minutes of starting, and make sure no other device uses WPS at the same time. Click Back to try again.</source>
            <extracomment>ImgFrBgLinkStatusFailPBC</extracomment>
            <translation>L'adaptateur n'a pas reçu les réglages du routeur. Appuyez sur le bouton WPS du routeur dans les deux minutes et vérifiez qu'aucun autre appareil n'utilise WPS. Retour pour réessayer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS push-button setup did not finish</source>
            <extracomment>ImgFrBgLinkStatusFailPBC</extracomment>
            <translation>La configuration WPS par bouton a échoué</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router did not accept the adapter's PIN in time. Enter the PIN exactly as shown and start WPS on the router within two minutes. Click Back to try again.</source>
            <extracomment>ImgFrBgLinkStatusFailPIN</extracomment>
            <translation>Votre routeur n'a pas accepté le PIN de l'adaptateur à temps. Entrez le PIN tel qu'affiché et lancez WPS sur le routeur dans les deux minutes. Retour pour réessayer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS PIN setup did not finish</source>
            <extracomment>ImgFrBgLinkStatusFailPIN</extracomment>
            <translation>La configuration WPS par PIN a échoué</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter still uses its factory password. Choose a new one so that nobody else can change its settings. The adapter starts using it when your settings are saved.</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Votre adaptateur utilise encore le mot de passe d'usine. Choisissez-en un nouveau pour que personne d'autre ne puisse changer ses réglages. Il s'applique à l'enregistrement.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passwords are case-sensitive. Keep the new one in a safe place: you need it to change the adapter's settings later.</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Respectez les majuscules. Gardez-le en lieu sûr : il vous servira pour changer les réglages plus tard.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type it once more</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Saisissez-le à nouveau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm password</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Confirmation</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Remember the password on this computer</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Mémoriser le mot de passe sur cet ordinateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose a new adapter password</source>
            <extracomment>ImgFrBgNewPw</extracomment>
            <translation>Nouveau mot de passe de l'adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter can connect a game console to a wireless network, or give a wired network its own wireless access point.</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>L'adaptateur peut relier une console à un réseau sans fil, ou donner à un réseau filaire son propre point d'accès sans fil.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adds wireless to your wired network.</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>Ajoute le sans-fil à votre réseau filaire.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>Point d'accès</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connects your game console to a wireless network.</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>Relie votre console à un réseau sans fil.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gaming adapter</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>Adaptateur de jeu</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you use the adapter?</source>
            <extracomment>ImgFrBgOperateMode</extracomment>
            <translation>Comment utiliser l'adaptateur ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA or WPA2 network. It is case-sensitive.</source>
            <extracomment>ImgFrBgPSK1</extracomment>
            <translation>Tapez le mot de passe (phrase secrète) de votre réseau WPA ou WPA2. Les majuscules comptent.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits</source>
            <extracomment>ImgFrBgPSK1</extracomment>
            <translation>8 à 63 caractères, ou 64 chiffres hexadécimaux</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network password</source>
            <extracomment>ImgFrBgPSK1</extracomment>
            <translation>Entrez le mot de passe du réseau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA2 network. It is case-sensitive.</source>
            <extracomment>ImgFrBgPSK2</extracomment>
            <translation>Tapez le mot de passe (phrase secrète) de votre réseau WPA2. Les majuscules comptent.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA2 password</source>
            <extracomment>ImgFrBgPSK2</extracomment>
            <translation>Entrez le mot de passe WPA2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router supports Wi-Fi Protected Setup, the adapter can take the network's security settings from it.</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>Si votre routeur gère le Wi-Fi Protected Setup, l'adaptateur peut en recevoir les réglages de sécurité.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Quick: press a button on the router.</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>Rapide : un bouton sur le routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Without WPS</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>Sans WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the security settings yourself.</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>Saisissez vous-même la sécurité.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up security with WPS?</source>
            <extracomment>ImgFrBgSPSelectWPS</extracomment>
            <translation>Configurer la sécurité par WPS ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Find the WPS button on your router. It is often marked WPS or shows two curved arrows.</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>Trouvez le bouton WPS du routeur. Il porte souvent la mention WPS ou deux flèches courbes.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press it. Some routers need it held for a few seconds; see the router's guide.</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>Appuyez dessus. Certains routeurs demandent un appui de quelques secondes ; voir leur guide.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click Next here.</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>Dans les deux minutes, cliquez ici sur Suivant.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router</source>
            <extracomment>ImgFrBgSPWPS</extracomment>
            <translation>Appuyez sur le bouton WPS du routeur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the security settings from your router in time. Click Back to try again, or set up the security yourself.</source>
            <extracomment>ImgFrBgSPWPSFail</extracomment>
            <translation>L'adaptateur n'a pas reçu à temps les réglages de sécurité du routeur. Retour pour réessayer, ou réglez la sécurité vous-même.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS did not finish</source>
            <extracomment>ImgFrBgSPWPSFail</extracomment>
            <translation>WPS a échoué</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the name (SSID) of the wireless network the adapter should join, exactly as your router shows it. Names are case-sensitive.</source>
            <extracomment>ImgFrBgSSID</extracomment>
            <translation>Entrez le nom (SSID) du réseau sans fil, exactement comme votre routeur l'affiche. Les majuscules comptent.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (SSID)</source>
            <extracomment>ImgFrBgSSID</extracomment>
            <translation>Nom du réseau (SSID)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>What is your network called?</source>
            <extracomment>ImgFrBgSSID</extracomment>
            <translation>Quel est le nom de votre réseau ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the security that is set on your router. You find it in the router's wireless settings, usually next to the network password.</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>Choisissez la sécurité réglée sur votre routeur. Elle figure dans ses réglages sans fil, souvent près du mot de passe.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The most common. Uses a password of 8 to 63 characters.</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>La plus courante. Mot de passe de 8 à 63 caractères.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA or WPA2 Personal</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>WPA ou WPA2 Personnel</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Older routers. Uses a key of 10 or 26 digits, or a passphrase.</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>Anciens routeurs. Clé de 10 ou 26 chiffres, ou phrase secrète.</translation>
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
            <translation>Déconseillé : tout voisin peut utiliser le réseau.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No security</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>Aucune sécurité</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which security does your network use?</source>
            <extracomment>ImgFrBgSecurity1</extracomment>
            <translation>Quelle sécurité votre réseau utilise-t-il ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the network's security</source>
            <extracomment>ImgFrBgSecurity2</extracomment>
            <translation>Choisissez la sécurité du réseau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA or WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>ImgFrBgSetPSK1</extracomment>
            <translation>Ce réseau est protégé par WPA ou WPA2. Tapez son mot de passe (phrase secrète) : celui qu'utilisent vos autres appareils.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits. Passwords are case-sensitive.</source>
            <extracomment>ImgFrBgSetPSK1</extracomment>
            <translation>8 à 63 caractères, ou 64 chiffres hexa. Les majuscules comptent.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>ImgFrBgSetPSK2</extracomment>
            <translation>Ce réseau est protégé par WPA2. Tapez son mot de passe (phrase secrète) : celui qu'utilisent vos autres appareils.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WEP. Type its passphrase, or type one key exactly as it is set on your router.</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>Ce réseau est protégé par WEP. Tapez sa phrase secrète, ou une clé exactement comme sur votre routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>or</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>ou</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 or 13 characters, or 10 or 26 hex digits</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>5 ou 13 caractères, ou 10 ou 26 chiffres hexa</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network's WEP key</source>
            <extracomment>ImgFrBgSetWEP</extracomment>
            <translation>Entrez la clé WEP du réseau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the keys, or type the key exactly as it is set on your router.</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Tapez une phrase secrète pour créer les clés, ou la clé exactement comme sur votre routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA2 protects your network much better than WEP. If your router offers WPA2, consider switching to it.</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>WPA2 protège bien mieux votre réseau que WEP. Si votre routeur le propose, pensez à passer au WPA2.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>64-bit keys have 10 digits, 128-bit keys 26</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>64 bits : 10 chiffres, 128 bits : 26</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Optional: creates the keys for you</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Facultatif : crée les clés</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Digits 0-9 and letters A-F</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Chiffres 0-9 et lettres A-F</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The key your router uses, usually 1</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Celle du routeur, en général 1</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key number</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>N° de clé</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave it on Auto if unsure</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Laissez Auto en cas de doute</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Authentication</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Authentification</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WEP key</source>
            <extracomment>ImgFrBgWEP</extracomment>
            <translation>Entrez la clé WEP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has looked for wireless networks nearby. Select yours and click Connect. Not in the list? Click Refresh to look again, or Manual Setup to type its details.</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>L'adaptateur a cherché les réseaux proches. Choisissez le vôtre et cliquez sur Connecter. Absent ? Actualiser relance la recherche, Manuel permet de le saisir.</translation>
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
            <translation>Can.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click a heading to sort the list by it.</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>Cliquez sur un en-tête pour trier la liste.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Networks the adapter can see</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>Réseaux visibles par l'adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose your wireless network</source>
            <extracomment>ImgFrBgWNList</extracomment>
            <translation>Choisissez votre réseau sans fil</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption your router uses and type the network's password (passphrase).</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>Choisissez le chiffrement de votre routeur et tapez le mot de passe (phrase secrète) du réseau.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave TKIP or AES if unsure</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>TKIP ou AES en cas de doute</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hex digits</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>8 à 63 caractères, ou 64 chiffres hexa</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA password</source>
            <extracomment>ImgFrBgWPAPSK</extracomment>
            <translation>Entrez le mot de passe WPA</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both ways give the adapter your network's settings. Choose the one your router offers.</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>Les deux donnent à l'adaptateur les réglages de votre réseau. Choisissez celle de votre routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router.</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>Appuyez sur le bouton WPS du routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Push button</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>Bouton</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the adapter's PIN into your router's settings page.</source>
            <extracomment>ImgFrBgWPSMethod</extracomment>
            <translation>Tapez le PIN de l'adaptateur dans la page de réglages du routeur.</translation>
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
            <translation>Choisissez une méthode WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click OK here. The adapter then gets the settings from your router.</source>
            <extracomment>ImgFrBgWPSPBC</extracomment>
            <translation>Dans les deux minutes, cliquez ici sur OK. L'adaptateur reçoit alors les réglages du routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Help</source>
            <extracomment>ImgFrBgWPSPBC</extracomment>
            <translation>Aide</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not sure where the button is? The user guide shows you.</source>
            <extracomment>ImgFrBgWPSPBC</extracomment>
            <translation>Où est le bouton ? Le guide de l'utilisateur vous le montre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router lets the adapter in when you give it this PIN.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>Le routeur accepte l'adaptateur quand vous lui donnez ce PIN.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter PIN</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>Code PIN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open your router's settings page in a web browser and go to its WPS section.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>Ouvrez la page de réglages du routeur dans un navigateur et allez à la section WPS.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the PIN method and enter the PIN shown above.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>Choisissez la méthode PIN et entrez le PIN ci-dessus.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start WPS on the router, then click Next here within two minutes.</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>Lancez WPS sur le routeur, puis cliquez ici sur Suivant dans les deux minutes.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the adapter's PIN in your router</source>
            <extracomment>ImgFrBgWPSPIN</extracomment>
            <translation>Entrez le PIN de l'adaptateur dans le routeur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is getting the settings from your router. Then it saves them and restarts, which can take up to two minutes. Please leave the adapter switched on.</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>L'adaptateur reçoit les réglages du routeur, puis les enregistre et redémarre, ce qui peut prendre deux minutes. Laissez l'adaptateur allumé.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Progress</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>Progression</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard goes on by itself when it is done.</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>L'assistant continue seul une fois terminé.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connecting with WPS</source>
            <extracomment>ImgFrBgWPSProgress</extracomment>
            <translation>Connexion par WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This wizard connects your dual-band gaming adapter to your wireless network, so your game console can go online without a long cable.</source>
            <extracomment>ImgFrBgWelcome</extracomment>
            <translation>Cet assistant connecte votre adaptateur de jeu bibande à votre réseau sans fil, pour que votre console se connecte à Internet sans long câble.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>It takes about five minutes. Keep the name and password of your wireless network at hand.</source>
            <extracomment>ImgFrBgWelcome</extracomment>
            <translation>Comptez environ cinq minutes. Gardez à portée de main le nom et le mot de passe de votre réseau sans fil.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The User Guide explains every step in more detail.</source>
            <extracomment>ImgFrBgWelcome</extracomment>
            <translation>Le guide de l'utilisateur détaille chaque étape.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band routers send on 2.4 GHz and on 5 GHz. Pick the band of your network.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>Les routeurs bibande émettent en 2,4 GHz et en 5 GHz. Choisissez la bande de votre réseau.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter uses whichever band it finds.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>L'adaptateur prend la bande qu'il trouve.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz or 5 GHz</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>2,4 GHz ou 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded; shorter range.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>Rapide et moins encombrée ; portée plus courte.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range; works with every router.</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>Plus grande portée ; tous les routeurs.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which band does your network use?</source>
            <extracomment>ImgFrBgWlMode</extracomment>
            <translation>Quelle bande votre réseau utilise-t-il ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please wait a moment</source>
            <extracomment>ImgProgAPTitle1</extracomment>
            <translation>Un instant, s'il vous plaît</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Searching for adapters</source>
            <extracomment>ImgProgAPTitle1</extracomment>
            <translation>Recherche des adaptateurs</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This can take a minute</source>
            <extracomment>ImgProgAPTitle2</extracomment>
            <translation>Cela peut prendre une minute</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Saving the access point</source>
            <extracomment>ImgProgAPTitle2</extracomment>
            <translation>Enregistrement du point d'accès</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Signing in to the adapter</source>
            <extracomment>ImgProgTitle1</extracomment>
            <translation>Connexion à l'adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Keep the adapter switched on</source>
            <extracomment>ImgProgTitle2</extracomment>
            <translation>Laissez l'adaptateur allumé</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setting up the adapter</source>
            <extracomment>ImgProgTitle2</extracomment>
            <translation>Réglage de l'adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not connected</source>
            <extracomment>_linkDown</extracomment>
            <translation>Non connecté</translation>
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
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>on</source>
            <extracomment>illustrations</extracomment>
            <translation>allumé</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>may flash</source>
            <extracomment>illustrations</extracomment>
            <translation>clignote</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS button</source>
            <extracomment>illustrations</extracomment>
            <translation>Bouton WPS</translation>
        </message>
    </context>
</TS>
