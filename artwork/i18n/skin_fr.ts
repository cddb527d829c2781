<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>Skin</name>
        <message>
            <location filename="../pictures.json"/>
            <source>Gaming Adapter Setup</source>
            <extracomment>Page ImgBgMain1 and 64 more; 300 px wide</extracomment>
            <translation>Configuration de l’adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless  ·  2.4 GHz and 5 GHz</source>
            <extracomment>Page ImgBgMain1 and 64 more; 300 px wide</extracomment>
            <translation>Sans fil bibande  ·  2,4 GHz et 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless gaming adapter  ·  Setup Wizard</source>
            <extracomment>Page ImgBgMain1 and 42 more; 670 px wide</extracomment>
            <translation>Adaptateur de jeu sans fil bibande  ·  Assistant de configuration</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Welcome</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>Accueil</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>Préparer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>Réseau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>Connecter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Finish</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>Terminer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Manual Setup</source>
            <extracomment>Button face ImgAdvSetupH and 2 more; 130 px wide</extracomment>
            <translation>Saisie manuelle</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the new password for the adapter twice.</source>
            <extracomment>Dialog ImgBgChangePW; 263 px wide</extracomment>
            <translation>Saisissez deux fois le nouveau mot de passe de l’adaptateur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New password</source>
            <extracomment>Dialog ImgBgChangePW and 1 more; 98 px wide</extracomment>
            <translation>Nouveau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm</source>
            <extracomment>Dialog ImgBgChangePW; 98 px wide</extracomment>
            <translation>Confirmation</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters. Case-sensitive.</source>
            <extracomment>Dialog ImgBgChangePW; 150 px wide</extracomment>
            <translation>15 caractères au plus. Respectez les majuscules et les minuscules.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Change password</source>
            <extracomment>Dialog ImgBgChangePW; 247 px wide</extracomment>
            <translation>Modifier le mot de passe</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup Wizard</source>
            <extracomment>Page ImgBgMain1 and 1 more; 184 px wide</extracomment>
            <translation>Assistant</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your dual-band wireless gaming adapter to your wireless network.</source>
            <extracomment>Page ImgBgMain1; 410 px wide</extracomment>
            <translation>Connectez votre adaptateur de jeu bibande à votre réseau sans fil.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the password of your gaming adapter to sign in.</source>
            <extracomment>Dialog ImgBgPassword; 230 px wide</extracomment>
            <translation>Saisissez le mot de passe de l’adaptateur pour vous identifier.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Password</source>
            <extracomment>Dialog ImgBgPassword and 8 more; 88 px wide</extracomment>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>A new adapter uses the factory password printed on its label. Passwords are case-sensitive.</source>
            <extracomment>Dialog ImgBgPassword; 230 px wide</extracomment>
            <translation>Un adaptateur neuf utilise le mot de passe d’usine imprimé sur son étiquette. Respectez les majuscules et les minuscules.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter password</source>
            <extracomment>Dialog ImgBgPassword; 214 px wide</extracomment>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter.</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 230 px wide</extracomment>
            <translation>L’assistant ne trouve pas l’adaptateur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the adapter switched on?</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 214 px wide</extracomment>
            <translation>L’adaptateur est-il allumé ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the cable plugged in at both ends?</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 214 px wide</extracomment>
            <translation>Le câble est-il bien branché ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is your computer on the same network?</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 214 px wide</extracomment>
            <translation>L’ordinateur est-il sur le même réseau ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Continue to try again.</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 230 px wide</extracomment>
            <translation>Cliquez sur Continuer pour réessayer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter not found</source>
            <extracomment>Dialog ImgBgWarningNoAdapter and 1 more; 157 px wide</extracomment>
            <translation>Aucun adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter. Check its power and its cable, then click Continue.</source>
            <extracomment>Dialog ImgBgWarningNoAdapter2; 177 px wide</extracomment>
            <translation>L’assistant ne trouve pas l’adaptateur. Vérifiez son alimentation et son câble, puis cliquez sur Continuer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not accept the password.</source>
            <extracomment>Dialog ImgBgWarningPW; 230 px wide</extracomment>
            <translation>L’adaptateur a refusé le mot de passe.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check it and try again; passwords are case-sensitive. Forgotten it? Reset the adapter to its factory settings as the user guide describes.</source>
            <extracomment>Dialog ImgBgWarningPW; 230 px wide</extracomment>
            <translation>Vérifiez-le et réessayez en respectant les majuscules et les minuscules. Mot de passe oublié ? Rétablissez les paramètres d’usine de l’adaptateur comme l’explique le guide de l’utilisateur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wrong password</source>
            <extracomment>Dialog ImgBgWarningPW; 214 px wide</extracomment>
            <translation>Mot de passe incorrect</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network has no security.</source>
            <extracomment>Dialog ImgBgWarningSecrity; 230 px wide</extracomment>
            <translation>Ce réseau n’est pas sécurisé.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Anyone nearby can use it and may see what you send over it. Connect anyway?</source>
            <extracomment>Dialog ImgBgWarningSecrity; 230 px wide</extracomment>
            <translation>Toute personne à proximité peut l’utiliser et voir ce que vous y envoyez. Voulez-vous vous connecter malgré tout ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Don't show this warning again</source>
            <extracomment>Dialog ImgBgWarningSecrity; 214 px wide</extracomment>
            <translation>Ne plus afficher cet avertissement</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open network</source>
            <extracomment>Dialog ImgBgWarningSecrity; 214 px wide</extracomment>
            <translation>Réseau ouvert</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Back</source>
            <extracomment>Button face ImgBtnBackH and 5 more; 48 px wide</extracomment>
            <translation>Retour</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Cancel</source>
            <extracomment>Button face ImgBtnCancelN and 4 more; 74 px wide</extracomment>
            <translation>Annuler</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect</source>
            <extracomment>Button face ImgBtnConnectN and 4 more; 70 px wide</extracomment>
            <translation>Connecter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Continue</source>
            <extracomment>Button face ImgBtnContinueH and 1 more; 74 px wide</extracomment>
            <translation>Continuer</translation>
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
            <translation>Quitter</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Finish</source>
            <extracomment>Button face ImgBtnFinishH and 2 more; 86 px wide</extracomment>
            <translation>Terminer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Next</source>
            <extracomment>Button face ImgBtnNextH and 2 more; 71 px wide</extracomment>
            <translation>Suivant</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No</source>
            <extracomment>Button face ImgBtnNoH and 1 more; 66 px wide</extracomment>
            <translation>Non</translation>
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
            <translation>Enregistrer en ligne</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Refresh</source>
            <extracomment>Button face ImgBtnRefreshN and 4 more; 70 px wide</extracomment>
            <translation>Actualiser</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Review Steps</source>
            <extracomment>Button face ImgBtnReviewH and 1 more; 139 px wide</extracomment>
            <translation>Revoir les étapes</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Save</source>
            <extracomment>Button face ImgBtnSaveH and 2 more; 69 px wide</extracomment>
            <translation>Valider</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip</source>
            <extracomment>Button face ImgBtnSkip2H and 2 more; 55 px wide</extracomment>
            <translation>Ignorer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip WPS</source>
            <extracomment>Button face ImgBtnSkipH and 1 more; 115 px wide</extracomment>
            <translation>Sans WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start Setup</source>
            <extracomment>Button face ImgBtnStartH and 1 more; 188 px wide</extracomment>
            <translation>Commencer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>User Guide</source>
            <extracomment>Button face ImgBtnUGH and 2 more; 111 px wide</extracomment>
            <translation>Guide</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use WPS</source>
            <extracomment>Page ImgFrBgSPSelectWPS and 3 more; 169 px wide</extracomment>
            <translation>Utiliser WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Yes</source>
            <extracomment>Button face ImgBtnYesN and 1 more; 66 px wide</extracomment>
            <translation>Oui</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>These adapters were found on your network. Select one to see its settings.</source>
            <extracomment>Page ImgFrBgAPDevList; 532 px wide</extracomment>
            <translation>Ces adaptateurs ont été trouvés sur votre réseau. Sélectionnez-en un pour afficher ses paramètres.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapters</source>
            <extracomment>Page ImgFrBgAPDevList; 152 px wide</extracomment>
            <translation>Adaptateurs</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Domain</source>
            <extracomment>Page ImgFrBgAPDevList; 102 px wide</extracomment>
            <translation>Domaine</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Firmware</source>
            <extracomment>Page ImgFrBgAPDevList; 102 px wide</extracomment>
            <translation>Micrologiciel</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>MAC address</source>
            <extracomment>Page ImgFrBgAPDevList; 102 px wide</extracomment>
            <translation>Adresse MAC</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 GHz</source>
            <extracomment>Page ImgFrBgWlMode and 3 more; 120 px wide</extracomment>
            <translation>5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz</source>
            <extracomment>Page ImgFrBgWlMode and 3 more; 128 px wide</extracomment>
            <translation>2,4 GHz</translation>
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
            <translation>Canal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security</source>
            <comment>device list</comment>
            <extracomment>Page ImgFrBgAPDevList; 72 px wide</extracomment>
            <translation>Sécurité</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the adapter to set up</source>
            <extracomment>Page ImgFrBgAPDevList; 532 px wide</extracomment>
            <translation>Choisissez l’adaptateur à configurer</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug one end of the Ethernet cable into the adapter and the other end into a free LAN port of your router.</source>
            <extracomment>Page ImgFrBgAPInst2; 250 px wide</extracomment>
            <translation>Branchez une extrémité du câble Ethernet sur l’adaptateur et l’autre sur un port LAN libre de votre routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the adapter to your router</source>
            <extracomment>Page ImgFrBgAPInst2; 532 px wide</extracomment>
            <translation>Reliez l’adaptateur à votre routeur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the gaming adapter and into a wall outlet. Wait about 30 seconds while it starts.</source>
            <extracomment>Page ImgFrBgAPInst3; 250 px wide</extracomment>
            <translation>Branchez le bloc d’alimentation sur l’adaptateur de jeu, puis sur une prise murale. Attendez environ 30 secondes qu’il démarre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the power</source>
            <extracomment>Page ImgFrBgAPInst3 and 1 more; 360 px wide</extracomment>
            <translation>Branchez l’alimentation</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light should be on and the LAN light on or flashing.</source>
            <extracomment>Page ImgFrBgAPInst4; 250 px wide</extracomment>
            <translation>Le voyant Power doit être allumé et le voyant LAN allumé ou clignotant.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the lights</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 360 px wide</extracomment>
            <translation>Vérifiez les voyants</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for adapters on your network.</source>
            <extracomment>Page ImgFrBgAPInst5; 250 px wide</extracomment>
            <translation>Cliquez sur Suivant. L’assistant recherche les adaptateurs sur votre réseau.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Go through the steps again.</source>
            <extracomment>Page ImgFrBgAPInst5; 283 px wide</extracomment>
            <translation>Reprenez les étapes.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find the adapter</source>
            <extracomment>Page ImgFrBgAPInst5; 532 px wide</extracomment>
            <translation>Prêt à rechercher l’adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point, set its password and choose how it gets its address.</source>
            <extracomment>Page ImgFrBgAPProfBasic; 532 px wide</extracomment>
            <translation>Nommez le point d’accès, définissez son mot de passe et choisissez comment il obtient son adresse.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 32 characters</source>
            <extracomment>Page ImgFrBgSSID and 5 more; 222 px wide</extracomment>
            <translation>32 caractères au plus</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Device name</source>
            <extracomment>Page ImgFrBgAPProfBasic and 1 more; 110 px wide</extracomment>
            <translation>Nom d’appareil</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters</source>
            <extracomment>Page ImgFrBgAPProfBasic and 1 more; 230 px wide</extracomment>
            <translation>15 caractères au plus</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Automatic or a fixed address</source>
            <extracomment>Page ImgFrBgAPProfBasic; 230 px wide</extracomment>
            <translation>Automatique ou adresse fixe</translation>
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
            <translation>Adresse IP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet mask</source>
            <extracomment>Page ImgFrBgInternet and 2 more; 110 px wide</extracomment>
            <translation>Masque</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gateway</source>
            <extracomment>Page ImgFrBgConfirm and 2 more; 86 px wide</extracomment>
            <translation>Passerelle</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point basics</source>
            <extracomment>Page ImgFrBgAPProfBasic; 532 px wide</extracomment>
            <translation>Point d’accès : paramètres de base</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current and new settings of the access point. Save stores the new ones.</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 532 px wide</extracomment>
            <translation>Cliquez sur Valider pour enregistrer les nouveaux paramètres du point d’accès.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 170 px wide</extracomment>
            <translation>Actuels</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 170 px wide</extracomment>
            <translation>Nouveaux</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Nom du réseau (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Canal (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Sécurité (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Nom du réseau (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Canal (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>Sécurité (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the access point settings</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 532 px wide</extracomment>
            <translation>Vérifiez les paramètres du point d’accès</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the key, or type the key itself.</source>
            <extracomment>Page ImgFrBgAPProfWEPA and 1 more; 532 px wide</extracomment>
            <translation>Saisissez une phrase secrète pour créer la clé, ou saisissez la clé elle-même.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key length</source>
            <extracomment>Page ImgFrBgWEP and 3 more; 111 px wide</extracomment>
            <translation>Longueur de clé</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 16 characters</source>
            <extracomment>Page ImgFrBgSetWEP and 2 more; 229 px wide</extracomment>
            <translation>16 caractères au plus</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passphrase</source>
            <extracomment>Page ImgFrBgWEP and 4 more; 111 px wide</extracomment>
            <translation>Phrase secrète</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>10 or 26 digits, 0-9 and A-F</source>
            <extracomment>Page ImgFrBgAPProfWEPA and 1 more; 229 px wide</extracomment>
            <translation>10 ou 26 chiffres, 0-9 et A-F</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key</source>
            <extracomment>Page ImgFrBgWEP and 4 more; 111 px wide</extracomment>
            <translation>Clé WEP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWEPA; 532 px wide</extracomment>
            <translation>Clé WEP (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWEPG; 532 px wide</extracomment>
            <translation>Clé WEP (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption and type the password of the access point's network.</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKA and 1 more; 532 px wide</extracomment>
            <translation>Choisissez le chiffrement et saisissez le mot de passe du réseau du point d’accès.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Encryption</source>
            <extracomment>Page ImgFrBgConfirm and 4 more; 111 px wide</extracomment>
            <translation>Chiffrement</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKA and 1 more; 229 px wide</extracomment>
            <translation>8 à 63 caractères</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKA; 532 px wide</extracomment>
            <translation>Mot de passe WPA (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKG; 532 px wide</extracomment>
            <translation>Mot de passe WPA (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point's wireless network and choose its security.</source>
            <extracomment>Page ImgFrBgAPProfWirelessA and 1 more; 532 px wide</extracomment>
            <translation>Nommez le réseau sans fil du point d’accès et choisissez sa sécurité.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name</source>
            <extracomment>Page ImgFrBgConfirm and 6 more; 102 px wide</extracomment>
            <translation>Nom du réseau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel</source>
            <extracomment>Page ImgFrBgConfirm and 7 more; 102 px wide</extracomment>
            <translation>Canal</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Whether devices see the network</source>
            <extracomment>Page ImgFrBgAPProfWirelessA and 1 more; 230 px wide</extracomment>
            <translation>Visibilité du réseau pour les appareils</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Show name</source>
            <extracomment>Page ImgFrBgAPProfWirelessA and 1 more; 110 px wide</extracomment>
            <translation>Afficher le nom</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security</source>
            <extracomment>Page ImgFrBgConfirm and 4 more; 107 px wide</extracomment>
            <translation>Sécurité</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWirelessA; 532 px wide</extracomment>
            <translation>Paramètres sans fil (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWirelessG; 532 px wide</extracomment>
            <translation>Paramètres sans fil (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Pick the band or bands the access point sends on.</source>
            <extracomment>Page ImgFrBgAPProfWlMode; 532 px wide</extracomment>
            <translation>Choisissez la ou les bandes sur lesquelles le point d’accès émet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz and 5 GHz</source>
            <extracomment>Page ImgFrBgAPProfWlMode; 420 px wide</extracomment>
            <translation>2,4 GHz et 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band of the access point</source>
            <extracomment>Page ImgFrBgAPProfWlMode; 532 px wide</extracomment>
            <translation>Choisissez la bande du point d’accès</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the channel both adapters use. Auto lets the adapter pick a free one.</source>
            <extracomment>Page ImgFrBgAdHoc; 532 px wide</extracomment>
            <translation>Choisissez le canal utilisé par les deux adaptateurs. Avec Auto, l’adaptateur choisit un canal libre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Auto is fine in most homes</source>
            <extracomment>Page ImgFrBgAdHoc and 1 more; 242 px wide</extracomment>
            <translation>Auto convient presque partout</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head settings</source>
            <extracomment>Page ImgFrBgAdHoc and 1 more; 532 px wide</extracomment>
            <translation>Paramètres du face-à-face</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band and the channel both adapters use. Auto lets the adapter pick a free channel.</source>
            <extracomment>Page ImgFrBgAdHoc2; 532 px wide</extracomment>
            <translation>Choisissez la bande et le canal utilisés par les deux adaptateurs. Avec Auto, l’adaptateur choisit un canal libre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The same on both adapters</source>
            <extracomment>Page ImgFrBgAdHoc2; 242 px wide</extracomment>
            <translation>Identique sur les deux adaptateurs</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Band</source>
            <extracomment>Page ImgFrBgConfirm and 2 more; 102 px wide</extracomment>
            <translation>Bande</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Next to save the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>Page ImgFrBgConfirm; 670 px wide</extracomment>
            <translation>L’adaptateur sera configuré comme suit. Cliquez sur Suivant pour enregistrer les paramètres ; l’adaptateur redémarre ensuite, ce qui prend environ une minute. Cliquez sur Retour pour apporter une modification.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless network</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 200 px wide</extracomment>
            <translation>Réseau sans fil</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter address</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 230 px wide</extracomment>
            <translation>Adresse de l’adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network type</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 207 px wide</extracomment>
            <translation>Type de réseau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 86 px wide</extracomment>
            <translation>Masque</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>DNS 1</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 86 px wide</extracomment>
            <translation>DNS 1</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>DNS 2</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 86 px wide</extracomment>
            <translation>DNS 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check your settings</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 670 px wide</extracomment>
            <translation>Vérifiez vos paramètres</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Save to store the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>Page ImgFrBgConfirm2; 670 px wide</extracomment>
            <translation>L’adaptateur sera configuré comme suit. Cliquez sur Valider pour enregistrer les paramètres ; l’adaptateur redémarre ensuite, ce qui prend environ une minute. Cliquez sur Retour pour apporter une modification.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose how the adapter joins your wireless network.</source>
            <extracomment>Page ImgFrBgConnectMethod; 670 px wide</extracomment>
            <translation>Choisissez comment l’adaptateur rejoint votre réseau sans fil.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router has a WPS button or a WPS PIN, the adapter gets the network settings straight from the router. No typing needed.</source>
            <extracomment>Page ImgFrBgConnectMethod; 258 px wide</extracomment>
            <translation>Si votre routeur dispose d’un bouton WPS ou d’un PIN WPS, l’adaptateur obtient les paramètres du réseau directement auprès du routeur. Rien à saisir.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose from a list</source>
            <extracomment>Page ImgFrBgConnectMethod; 259 px wide</extracomment>
            <translation>Choisir dans une liste</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>See the wireless networks around the adapter, pick yours and type its password.</source>
            <extracomment>Page ImgFrBgConnectMethod; 259 px wide</extracomment>
            <translation>Affichez les réseaux sans fil autour de l’adaptateur, choisissez le vôtre et saisissez son mot de passe.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How do you want to connect?</source>
            <extracomment>Page ImgFrBgConnectMethod; 670 px wide</extracomment>
            <translation>Comment voulez-vous vous connecter ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup is complete</source>
            <extracomment>Page ImgFrBgFinish; 340 px wide</extracomment>
            <translation>Configuration terminée</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your gaming adapter is connected to your wireless network and ready to play.</source>
            <extracomment>Page ImgFrBgFinish; 330 px wide</extracomment>
            <translation>Votre adaptateur de jeu est connecté à votre réseau sans fil et prêt pour le jeu.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Finish to close the wizard.</source>
            <extracomment>Page ImgFrBgFinish; 330 px wide</extracomment>
            <translation>Cliquez sur Terminer pour fermer l’assistant.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Register Online to register your adapter and hear about updates.</source>
            <extracomment>Page ImgFrBgFinish; 330 px wide</extracomment>
            <translation>Cliquez sur Enregistrer en ligne pour enregistrer votre adaptateur et être informé des mises à jour.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose whether two consoles play directly with each other, or your console goes online.</source>
            <extracomment>Page ImgFrBgGamingSetType; 532 px wide</extracomment>
            <translation>Choisissez si deux consoles jouent directement l’une contre l’autre ou si votre console se connecte à Internet.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Two consoles play directly, without a router.</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>Deux consoles jouent directement, sans routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>Face-à-face</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console goes online through your wireless router.</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>Votre console se connecte à Internet par votre routeur sans fil.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Console to internet</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>Console vers Internet</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you play?</source>
            <extracomment>Page ImgFrBgGamingSetType; 532 px wide</extracomment>
            <translation>Comment allez-vous jouer ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Give the link between the two adapters a name and pick its channel. Use the same on both adapters.</source>
            <extracomment>Page ImgFrBgHProfSSIDA and 1 more; 532 px wide</extracomment>
            <translation>Donnez un nom à la liaison entre les deux adaptateurs et choisissez son canal. Utilisez les mêmes valeurs sur les deux adaptateurs.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 GHz channels</source>
            <extracomment>Page ImgFrBgHProfSSIDA; 282 px wide</extracomment>
            <translation>Canaux 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (5 GHz)</source>
            <extracomment>Page ImgFrBgHProfSSIDA; 532 px wide</extracomment>
            <translation>Nommez le réseau face-à-face (5 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz channels</source>
            <extracomment>Page ImgFrBgHProfSSIDG; 282 px wide</extracomment>
            <translation>Canaux 2,4 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (2.4 GHz)</source>
            <extracomment>Page ImgFrBgHProfSSIDG; 532 px wide</extracomment>
            <translation>Nommez le réseau face-à-face (2,4 GHz)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters must use the same band.</source>
            <extracomment>Page ImgFrBgHProfWlMode; 532 px wide</extracomment>
            <translation>Les deux adaptateurs doivent utiliser la même bande.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded.</source>
            <extracomment>Page ImgFrBgHProfWlMode; 420 px wide</extracomment>
            <translation>Rapide et moins encombrée.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range.</source>
            <extracomment>Page ImgFrBgHProfWlMode; 420 px wide</extracomment>
            <translation>Plus grande portée.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band</source>
            <extracomment>Page ImgFrBgHProfWlMode; 532 px wide</extracomment>
            <translation>Choisissez la bande</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters need the same wireless settings. Choose how this adapter gets them.</source>
            <extracomment>Page ImgFrBgHeadSetOption; 532 px wide</extracomment>
            <translation>Les deux adaptateurs ont besoin des mêmes paramètres sans fil. Choisissez comment celui-ci les obtient.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set this adapter up first, then the other one.</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>Configurez d’abord cet adaptateur, puis l’autre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Create the settings for both adapters</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>Créer les paramètres des deux adaptateurs</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use the name and channel of the other adapter.</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>Indiquez le nom et le canal de l’autre adaptateur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the settings by hand</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>Saisir les paramètres à la main</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up head-to-head play</source>
            <extracomment>Page ImgFrBgHeadSetOption; 532 px wide</extracomment>
            <translation>Configurer le jeu en face-à-face</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 1 of 5</source>
            <extracomment>Page ImgFrBgInstruction1; 89 px wide</extracomment>
            <translation>Étape 1 sur 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the power socket on the back of the gaming adapter, then into a wall outlet.</source>
            <extracomment>Page ImgFrBgInstruction1; 360 px wide</extracomment>
            <translation>Branchez le bloc d’alimentation sur la prise située à l’arrière de l’adaptateur de jeu, puis sur une prise murale.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light comes on. Give the adapter about 30 seconds to start up.</source>
            <extracomment>Page ImgFrBgInstruction1; 360 px wide</extracomment>
            <translation>Le voyant Power s’allume. Laissez à l’adaptateur environ 30 secondes pour démarrer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use only the power adapter that came in the box.</source>
            <extracomment>Page ImgFrBgInstruction1; 300 px wide</extracomment>
            <translation>N’utilisez que le bloc d’alimentation fourni avec l’adaptateur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 1 of 2</source>
            <extracomment>Page ImgFrBgInstruction10; 129 px wide</extracomment>
            <translation>Dernières étapes : 1 sur 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your game console</source>
            <extracomment>Page ImgFrBgInstruction10; 360 px wide</extracomment>
            <translation>Branchez votre console</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Unplug the Ethernet cable from your computer and plug it into your game console's network port. Leave the adapter switched on.</source>
            <extracomment>Page ImgFrBgInstruction10; 360 px wide</extracomment>
            <translation>Débranchez le câble Ethernet de votre ordinateur et branchez-le sur le port réseau de votre console de jeu. Laissez l’adaptateur allumé.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>You can switch your computer's Wi-Fi back on now.</source>
            <extracomment>Page ImgFrBgInstruction10; 300 px wide</extracomment>
            <translation>Vous pouvez maintenant réactiver le Wi-Fi de votre ordinateur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 2 of 2</source>
            <extracomment>Page ImgFrBgInstruction11; 129 px wide</extracomment>
            <translation>Dernières étapes : 2 sur 2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up your console</source>
            <extracomment>Page ImgFrBgInstruction11; 360 px wide</extracomment>
            <translation>Configurez votre console</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>On your game console, open the network settings, choose a wired connection and let it get its settings automatically. Then run the console's connection test.</source>
            <extracomment>Page ImgFrBgInstruction11; 360 px wide</extracomment>
            <translation>Sur votre console de jeu, ouvrez les paramètres réseau, choisissez une connexion filaire avec obtention automatique des paramètres, puis lancez le test de connexion de la console.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console now goes online through the adapter's wireless link.</source>
            <extracomment>Page ImgFrBgInstruction11; 300 px wide</extracomment>
            <translation>Votre console se connecte désormais à Internet par la liaison sans fil de l’adaptateur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 2 of 5</source>
            <extracomment>Page ImgFrBgInstruction2; 89 px wide</extracomment>
            <translation>Étape 2 sur 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your computer</source>
            <extracomment>Page ImgFrBgInstruction2; 360 px wide</extracomment>
            <translation>Branchez votre ordinateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Take the Ethernet cable that came with the adapter. Plug one end into the adapter's LAN port and the other end into your computer's network port.</source>
            <extracomment>Page ImgFrBgInstruction2; 360 px wide</extracomment>
            <translation>Prenez le câble Ethernet fourni avec l’adaptateur. Branchez une extrémité sur le port LAN de l’adaptateur et l’autre sur le port réseau de votre ordinateur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard reaches the adapter through this cable. At the end of setup you move the cable to your game console.</source>
            <extracomment>Page ImgFrBgInstruction2; 300 px wide</extracomment>
            <translation>L’assistant communique avec l’adaptateur par ce câble. À la fin de la configuration, vous brancherez ce câble sur votre console de jeu.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 3 of 5</source>
            <extracomment>Page ImgFrBgInstruction3; 89 px wide</extracomment>
            <translation>Étape 3 sur 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Look at the front of the adapter. The Power light should be on, and the LAN light on or flashing.</source>
            <extracomment>Page ImgFrBgInstruction3; 360 px wide</extracomment>
            <translation>Regardez la face avant de l’adaptateur. Le voyant Power doit être allumé et le voyant LAN allumé ou clignotant.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>LAN light off? Check that both ends of the cable are pushed in until they click, and that your computer is switched on.</source>
            <extracomment>Page ImgFrBgInstruction3; 300 px wide</extracomment>
            <translation>Voyant LAN éteint ? Vérifiez que les deux extrémités du câble sont enfoncées jusqu’au déclic et que votre ordinateur est allumé.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 4 of 5</source>
            <extracomment>Page ImgFrBgInstruction4; 89 px wide</extracomment>
            <translation>Étape 4 sur 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare your computer</source>
            <extracomment>Page ImgFrBgInstruction4; 360 px wide</extracomment>
            <translation>Préparez votre ordinateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your computer must be on the same network as the adapter. If it is also connected by Wi-Fi, switch Wi-Fi off until setup is finished.</source>
            <extracomment>Page ImgFrBgInstruction4; 360 px wide</extracomment>
            <translation>Votre ordinateur doit être sur le même réseau que l’adaptateur. S’il est aussi connecté en Wi-Fi, désactivez le Wi-Fi jusqu’à la fin de la configuration.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your firewall asks whether the Setup Wizard may use the network, allow it.</source>
            <extracomment>Page ImgFrBgInstruction4; 300 px wide</extracomment>
            <translation>Si votre pare-feu demande si l’assistant de configuration peut utiliser le réseau, autorisez-le.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 5 of 5</source>
            <extracomment>Page ImgFrBgInstruction5; 89 px wide</extracomment>
            <translation>Étape 5 sur 5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find your adapter</source>
            <extracomment>Page ImgFrBgInstruction5; 360 px wide</extracomment>
            <translation>Prêt à rechercher l’adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for the adapter on your network and signs in to it.</source>
            <extracomment>Page ImgFrBgInstruction5; 360 px wide</extracomment>
            <translation>Cliquez sur Suivant. L’assistant recherche l’adaptateur sur votre réseau et s’identifie auprès de lui.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If you are asked for a password, enter the adapter's password. A new adapter uses the factory password printed on its label.</source>
            <extracomment>Page ImgFrBgInstruction5; 360 px wide</extracomment>
            <translation>Si un mot de passe vous est demandé, saisissez celui de l’adaptateur. Un adaptateur neuf utilise le mot de passe d’usine imprimé sur son étiquette.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Something missed? Go through the steps again.</source>
            <extracomment>Page ImgFrBgInstruction5; 172 px wide</extracomment>
            <translation>Un oubli ? Reprenez les étapes.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter needs its own address on your network. Most home routers hand one out automatically.</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 670 px wide</extracomment>
            <translation>L’adaptateur a besoin de sa propre adresse sur votre réseau. La plupart des routeurs domestiques en attribuent une automatiquement.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Recommended for most home networks.</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>Recommandé pour la plupart des réseaux domestiques.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Get an address automatically (DHCP)</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>Obtenir une adresse automatiquement (DHCP)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Only when your network has no DHCP server.</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>Uniquement si votre réseau n’a pas de serveur DHCP.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use a fixed address</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>Utiliser une adresse fixe</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>For example 192.168.1.50</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 302 px wide</extracomment>
            <translation>Par exemple 192.168.1.50</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Filled in for you when left empty</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 302 px wide</extracomment>
            <translation>Rempli automatiquement si laissé vide</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Usually your router's address</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 302 px wide</extracomment>
            <translation>En général, l’adresse de votre routeur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Default gateway</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 146 px wide</extracomment>
            <translation>Passerelle</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How does the adapter get its address?</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 670 px wide</extracomment>
            <translation>Comment l’adaptateur obtient-il son adresse ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please read the license agreement for the adapter and its setup software. You need to accept it to continue.</source>
            <extracomment>Page ImgFrBgLicense; 670 px wide</extracomment>
            <translation>Veuillez lire le contrat de licence de l’adaptateur et de son logiciel de configuration. Vous devez l’accepter pour continuer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Scroll to read the whole agreement, then tick the box below it.</source>
            <extracomment>Page ImgFrBgLicense; 612 px wide</extracomment>
            <translation>Faites défiler le contrat jusqu’à la fin, puis cochez la case en dessous.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>I accept the terms of the license agreement</source>
            <extracomment>Page ImgFrBgLicense; 560 px wide</extracomment>
            <translation>J’accepte les termes du contrat de licence</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>License agreement</source>
            <extracomment>Page ImgFrBgLicense; 670 px wide</extracomment>
            <translation>Contrat de licence</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has joined your wireless network. Click Next for the last steps: connecting your game console.</source>
            <extracomment>Page ImgFrBgLinkStatus1; 670 px wide</extracomment>
            <translation>L’adaptateur a rejoint votre réseau sans fil. Cliquez sur Suivant pour les dernières étapes : le branchement de votre console de jeu.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connected</source>
            <extracomment>Page ImgFrBgLinkStatus1; 200 px wide</extracomment>
            <translation>Connecté</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network</source>
            <extracomment>Page ImgFrBgLinkStatus1; 176 px wide</extracomment>
            <translation>Réseau</translation>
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
            <translation>Qualité</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter is connected</source>
            <extracomment>Page ImgFrBgLinkStatus1; 670 px wide</extracomment>
            <translation>Votre adaptateur est connecté</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter could not join the wireless network. Check that your router is switched on and within reach, and that you chose the right network. Click Back to start again.</source>
            <extracomment>Page ImgFrBgLinkStatusFail1; 670 px wide</extracomment>
            <translation>L’adaptateur n’a pas pu rejoindre le réseau sans fil. Vérifiez que votre routeur est allumé et à portée, et que vous avez choisi le bon réseau. Cliquez sur Retour pour recommencer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is not connected</source>
            <extracomment>Page ImgFrBgLinkStatusFail1; 670 px wide</extracomment>
            <translation>L’adaptateur n’est pas connecté</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The password or key may be wrong, or the security type may not match your router's. Check them (they are case-sensitive) and click Back to try again.</source>
            <extracomment>Page ImgFrBgLinkStatusFail2; 670 px wide</extracomment>
            <translation>Le mot de passe ou la clé saisis sont peut-être incorrects, ou le type de sécurité ne correspond pas à celui du routeur. Vérifiez-les (en respectant les majuscules et les minuscules) et cliquez sur Retour pour réessayer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The network did not let the adapter in</source>
            <extracomment>Page ImgFrBgLinkStatusFail2; 670 px wide</extracomment>
            <translation>Le réseau a refusé l’adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the settings from your router. Press the router's WPS button within two minutes of starting, and make sure no other device uses WPS at the same time. Click Back to try again.</source>
            <extracomment>Page ImgFrBgLinkStatusFailPBC; 670 px wide</extracomment>
            <translation>L’adaptateur n’a pas reçu les paramètres de votre routeur. Appuyez sur le bouton WPS du routeur dans les deux minutes qui suivent le lancement et vérifiez qu’aucun autre appareil n’utilise WPS en même temps. Cliquez sur Retour pour réessayer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS push-button setup did not finish</source>
            <extracomment>Page ImgFrBgLinkStatusFailPBC; 670 px wide</extracomment>
            <translation>La configuration WPS par bouton n’a pas abouti</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router did not accept the adapter's PIN in time. Enter the PIN exactly as shown and start WPS on the router within two minutes. Click Back to try again.</source>
            <extracomment>Page ImgFrBgLinkStatusFailPIN; 670 px wide</extracomment>
            <translation>Votre routeur n’a pas accepté à temps le PIN de l’adaptateur. Saisissez le PIN exactement tel qu’il est affiché et lancez WPS sur le routeur dans les deux minutes. Cliquez sur Retour pour réessayer.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS PIN setup did not finish</source>
            <extracomment>Page ImgFrBgLinkStatusFailPIN; 670 px wide</extracomment>
            <translation>La configuration WPS par PIN n’a pas abouti</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter still uses its factory password. Choose a new one so that nobody else can change its settings. The adapter starts using it when your settings are saved.</source>
            <extracomment>Page ImgFrBgNewPw; 670 px wide</extracomment>
            <translation>Votre adaptateur utilise encore son mot de passe d’usine. Choisissez-en un nouveau pour que personne d’autre ne puisse modifier ses paramètres. L’adaptateur l’utilisera dès l’enregistrement de vos paramètres.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passwords are case-sensitive. Keep the new one in a safe place: you need it to change the adapter's settings later.</source>
            <extracomment>Page ImgFrBgNewPw; 590 px wide</extracomment>
            <translation>Respectez les majuscules et les minuscules. Conservez le nouveau mot de passe en lieu sûr : il vous sera demandé pour modifier plus tard les paramètres de l’adaptateur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type it once more</source>
            <extracomment>Page ImgFrBgNewPw; 233 px wide</extracomment>
            <translation>Saisissez-le à nouveau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm password</source>
            <extracomment>Page ImgFrBgNewPw; 152 px wide</extracomment>
            <translation>Confirmation</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Remember the password on this computer</source>
            <extracomment>Page ImgFrBgNewPw; 520 px wide</extracomment>
            <translation>Mémoriser le mot de passe sur cet ordinateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose a new adapter password</source>
            <extracomment>Page ImgFrBgNewPw; 670 px wide</extracomment>
            <translation>Nouveau mot de passe de l’adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter can connect a game console to a wireless network, or give a wired network its own wireless access point.</source>
            <extracomment>Page ImgFrBgOperateMode; 532 px wide</extracomment>
            <translation>L’adaptateur peut relier une console de jeu à un réseau sans fil, ou doter un réseau filaire de son propre point d’accès sans fil.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adds wireless to your wired network.</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>Ajoute le sans-fil à votre réseau filaire.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>Point d’accès</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connects your game console to a wireless network.</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>Relie votre console de jeu à un réseau sans fil.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gaming adapter</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>Adaptateur de jeu</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you use the adapter?</source>
            <extracomment>Page ImgFrBgOperateMode; 532 px wide</extracomment>
            <translation>Comment allez-vous utiliser l’adaptateur ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA or WPA2 network. It is case-sensitive.</source>
            <extracomment>Page ImgFrBgPSK1; 670 px wide</extracomment>
            <translation>Saisissez le mot de passe (phrase secrète) de votre réseau WPA ou WPA2. Respectez les majuscules et les minuscules.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits</source>
            <extracomment>Page ImgFrBgPSK1 and 1 more; 314 px wide</extracomment>
            <translation>8 à 63 caractères, ou 64 chiffres hexadécimaux</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network password</source>
            <extracomment>Page ImgFrBgPSK1 and 1 more; 670 px wide</extracomment>
            <translation>Saisissez le mot de passe du réseau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA2 network. It is case-sensitive.</source>
            <extracomment>Page ImgFrBgPSK2; 670 px wide</extracomment>
            <translation>Saisissez le mot de passe (phrase secrète) de votre réseau WPA2. Respectez les majuscules et les minuscules.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA2 password</source>
            <extracomment>Page ImgFrBgPSK2 and 1 more; 670 px wide</extracomment>
            <translation>Saisissez le mot de passe WPA2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router supports Wi-Fi Protected Setup, the adapter can take the network's security settings from it.</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 670 px wide</extracomment>
            <translation>Si votre routeur prend en charge le Wi-Fi Protected Setup, l’adaptateur peut obtenir directement auprès de lui les paramètres de sécurité du réseau.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Quick: press a button on the router.</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 230 px wide</extracomment>
            <translation>Rapide : appuyez sur un bouton du routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Without WPS</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 151 px wide</extracomment>
            <translation>Sans WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the security settings yourself.</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 151 px wide</extracomment>
            <translation>Saisissez vous-même les paramètres de sécurité.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up security with WPS?</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 670 px wide</extracomment>
            <translation>Configurer la sécurité avec WPS ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Find the WPS button on your router. It is often marked WPS or shows two curved arrows.</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 346 px wide</extracomment>
            <translation>Repérez le bouton WPS de votre routeur. Il porte souvent la mention WPS ou deux flèches courbes.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press it. Some routers need it held for a few seconds; see the router's guide.</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 346 px wide</extracomment>
            <translation>Appuyez dessus. Sur certains routeurs, il faut le maintenir enfoncé quelques secondes ; consultez le guide du routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click Next here.</source>
            <extracomment>Page ImgFrBgSPWPS; 346 px wide</extracomment>
            <translation>Dans les deux minutes, cliquez ici sur Suivant.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 670 px wide</extracomment>
            <translation>Appuyez sur le bouton WPS de votre routeur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the security settings from your router in time. Click Back to try again, or set up the security yourself.</source>
            <extracomment>Page ImgFrBgSPWPSFail; 670 px wide</extracomment>
            <translation>L’adaptateur n’a pas reçu à temps les paramètres de sécurité de votre routeur. Cliquez sur Retour pour réessayer, ou configurez vous-même la sécurité.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS did not finish</source>
            <extracomment>Page ImgFrBgSPWPSFail; 670 px wide</extracomment>
            <translation>La configuration WPS n’a pas abouti</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the name (SSID) of the wireless network the adapter should join, exactly as your router shows it. Names are case-sensitive.</source>
            <extracomment>Page ImgFrBgSSID; 670 px wide</extracomment>
            <translation>Saisissez le nom (SSID) du réseau sans fil que l’adaptateur doit rejoindre, exactement comme votre routeur l’affiche. Respectez les majuscules et les minuscules.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (SSID)</source>
            <extracomment>Page ImgFrBgSSID; 151 px wide</extracomment>
            <translation>Nom du réseau (SSID)</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>What is your network called?</source>
            <extracomment>Page ImgFrBgSSID; 670 px wide</extracomment>
            <translation>Quel est le nom de votre réseau ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the security that is set on your router. You find it in the router's wireless settings, usually next to the network password.</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 670 px wide</extracomment>
            <translation>Choisissez la sécurité définie sur votre routeur. Vous la trouverez dans ses paramètres sans fil, généralement à côté du mot de passe du réseau.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The most common. Uses a password of 8 to 63 characters.</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>La plus courante. Mot de passe de 8 à 63 caractères.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA or WPA2 Personal</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>WPA ou WPA2 Personnel</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Older routers. Uses a key of 10 or 26 digits, or a passphrase.</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>Anciens routeurs. Clé de 10 ou 26 chiffres, ou phrase secrète.</translation>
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
            <translation>Déconseillé : toute personne à proximité peut utiliser le réseau.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No security</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>Aucune sécurité</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which security does your network use?</source>
            <extracomment>Page ImgFrBgSecurity1 and 1 more; 670 px wide</extracomment>
            <translation>Quelle sécurité votre réseau utilise-t-il ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the network's security</source>
            <extracomment>Page ImgFrBgSecurity2; 670 px wide</extracomment>
            <translation>Choisissez la sécurité du réseau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA or WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>Page ImgFrBgSetPSK1; 670 px wide</extracomment>
            <translation>Ce réseau est protégé par WPA ou WPA2. Saisissez son mot de passe (phrase secrète) : le même que celui de vos autres appareils.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits. Passwords are case-sensitive.</source>
            <extracomment>Page ImgFrBgSetPSK1 and 1 more; 420 px wide</extracomment>
            <translation>8 à 63 caractères, ou 64 chiffres hexadécimaux. Le mot de passe distingue majuscules et minuscules.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>Page ImgFrBgSetPSK2; 670 px wide</extracomment>
            <translation>Ce réseau est protégé par WPA2. Saisissez son mot de passe (phrase secrète) : le même que celui de vos autres appareils.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WEP. Type its passphrase, or type one key exactly as it is set on your router.</source>
            <extracomment>Page ImgFrBgSetWEP; 670 px wide</extracomment>
            <translation>Ce réseau est protégé par WEP. Saisissez sa phrase secrète, ou une clé exactement telle qu’elle est définie sur votre routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>or</source>
            <extracomment>Page ImgFrBgSetWEP; 43 px wide</extracomment>
            <translation>ou</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 or 13 characters, or 10 or 26 hex digits</source>
            <extracomment>Page ImgFrBgSetWEP; 264 px wide</extracomment>
            <translation>5 ou 13 caractères, ou 10 ou 26 en hexa</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network's WEP key</source>
            <extracomment>Page ImgFrBgSetWEP; 670 px wide</extracomment>
            <translation>Saisissez la clé WEP du réseau</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the keys, or type the key exactly as it is set on your router.</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 670 px wide</extracomment>
            <translation>Saisissez une phrase secrète pour créer les clés, ou saisissez la clé exactement telle qu’elle est définie sur votre routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA2 protects your network much better than WEP. If your router offers WPA2, consider switching to it.</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 600 px wide</extracomment>
            <translation>WPA2 protège bien mieux votre réseau que WEP. Si votre routeur propose WPA2, envisagez de l’adopter.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>64-bit keys have 10 digits, 128-bit keys 26</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>Clés 64 bits : 10 chiffres ; 128 bits : 26</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Optional: creates the keys for you</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>Facultatif : crée les clés pour vous</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Digits 0-9 and letters A-F</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>Chiffres 0-9 et lettres A-F</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The key your router uses, usually 1</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>Clé utilisée par le routeur, souvent 1</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key number</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 124 px wide</extracomment>
            <translation>Numéro de clé</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave it on Auto if unsure</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>En cas de doute, laissez Auto</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Authentication</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 124 px wide</extracomment>
            <translation>Authentification</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WEP key</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 670 px wide</extracomment>
            <translation>Saisissez la clé WEP</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has looked for wireless networks nearby. Select yours and click Connect. Not in the list? Click Refresh to look again, or Manual Setup to type its details.</source>
            <extracomment>Page ImgFrBgWNList; 660 px wide</extracomment>
            <translation>L’adaptateur a recherché les réseaux sans fil à proximité. Sélectionnez le vôtre et cliquez sur Connecter. Il n’est pas dans la liste ? Cliquez sur Actualiser pour relancer la recherche, ou sur Saisie manuelle pour indiquer ses paramètres.</translation>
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
            <translation>Can.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click a heading to sort the list by it.</source>
            <extracomment>Page ImgFrBgWNList; 491 px wide</extracomment>
            <translation>Cliquez sur un en-tête pour trier la liste.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Networks the adapter can see</source>
            <extracomment>Page ImgFrBgWNList; 501 px wide</extracomment>
            <translation>Réseaux visibles par l’adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose your wireless network</source>
            <extracomment>Page ImgFrBgWNList; 670 px wide</extracomment>
            <translation>Choisissez votre réseau sans fil</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption your router uses and type the network's password (passphrase).</source>
            <extracomment>Page ImgFrBgWPAPSK; 670 px wide</extracomment>
            <translation>Choisissez le chiffrement utilisé par votre routeur et saisissez le mot de passe (phrase secrète) du réseau.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave TKIP or AES if unsure</source>
            <extracomment>Page ImgFrBgWPAPSK; 267 px wide</extracomment>
            <translation>En cas de doute, laissez TKIP ou AES</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hex digits</source>
            <extracomment>Page ImgFrBgWPAPSK; 267 px wide</extracomment>
            <translation>8 à 63 caractères, ou 64 en hexa</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA password</source>
            <extracomment>Page ImgFrBgWPAPSK; 670 px wide</extracomment>
            <translation>Saisissez le mot de passe WPA</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both ways give the adapter your network's settings. Choose the one your router offers.</source>
            <extracomment>Page ImgFrBgWPSMethod; 670 px wide</extracomment>
            <translation>Les deux méthodes transmettent à l’adaptateur les paramètres de votre réseau. Choisissez celle que propose votre routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router.</source>
            <extracomment>Page ImgFrBgWPSMethod; 210 px wide</extracomment>
            <translation>Appuyez sur le bouton WPS de votre routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Push button</source>
            <extracomment>Page ImgFrBgWPSMethod; 210 px wide</extracomment>
            <translation>Bouton-poussoir</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the adapter's PIN into your router's settings page.</source>
            <extracomment>Page ImgFrBgWPSMethod; 210 px wide</extracomment>
            <translation>Saisissez le PIN de l’adaptateur dans la page des paramètres de votre routeur.</translation>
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
            <translation>Choisissez une méthode WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click OK here. The adapter then gets the settings from your router.</source>
            <extracomment>Page ImgFrBgWPSPBC; 346 px wide</extracomment>
            <translation>Dans les deux minutes, cliquez ici sur OK. L’adaptateur obtient alors les paramètres de votre routeur.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Help</source>
            <extracomment>Page ImgFrBgWPSPBC; 38 px wide</extracomment>
            <translation>Aide</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not sure where the button is? The user guide shows you.</source>
            <extracomment>Page ImgFrBgWPSPBC; 500 px wide</extracomment>
            <translation>Vous ne trouvez pas le bouton ? Le guide de l’utilisateur vous le montre.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router lets the adapter in when you give it this PIN.</source>
            <extracomment>Page ImgFrBgWPSPIN; 670 px wide</extracomment>
            <translation>Votre routeur accepte l’adaptateur lorsque vous lui indiquez ce PIN.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter PIN</source>
            <extracomment>Page ImgFrBgWPSPIN; 110 px wide</extracomment>
            <translation>Code PIN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open your router's settings page in a web browser and go to its WPS section.</source>
            <extracomment>Page ImgFrBgWPSPIN; 336 px wide</extracomment>
            <translation>Ouvrez la page des paramètres de votre routeur dans un navigateur et accédez à la section WPS.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the PIN method and enter the PIN shown above.</source>
            <extracomment>Page ImgFrBgWPSPIN; 336 px wide</extracomment>
            <translation>Choisissez la méthode PIN et saisissez le PIN affiché plus haut.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start WPS on the router, then click Next here within two minutes.</source>
            <extracomment>Page ImgFrBgWPSPIN; 336 px wide</extracomment>
            <translation>Lancez WPS sur le routeur, puis cliquez ici sur Suivant dans les deux minutes.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the adapter's PIN in your router</source>
            <extracomment>Page ImgFrBgWPSPIN; 670 px wide</extracomment>
            <translation>Saisissez le PIN de l’adaptateur dans le routeur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is getting the settings from your router. Then it saves them and restarts, which can take up to two minutes. Please leave the adapter switched on.</source>
            <extracomment>Page ImgFrBgWPSProgress; 670 px wide</extracomment>
            <translation>L’adaptateur obtient les paramètres de votre routeur, puis les enregistre et redémarre, ce qui peut prendre jusqu’à deux minutes. Veuillez laisser l’adaptateur allumé.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Progress</source>
            <extracomment>Page ImgFrBgWPSProgress; 238 px wide</extracomment>
            <translation>Progression</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard goes on by itself when it is done.</source>
            <extracomment>Page ImgFrBgWPSProgress; 330 px wide</extracomment>
            <translation>L’assistant poursuivra ensuite de lui-même.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connecting with WPS</source>
            <extracomment>Page ImgFrBgWPSProgress; 670 px wide</extracomment>
            <translation>Connexion par WPS</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Welcome</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>Bienvenue</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This wizard connects your dual-band gaming adapter to your wireless network, so your game console can go online without a long cable.</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>Cet assistant connecte votre adaptateur de jeu bibande à votre réseau sans fil, pour que votre console de jeu puisse se connecter à Internet sans tirer de long câble.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>It takes about five minutes. Keep the name and password of your wireless network at hand.</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>Comptez environ cinq minutes. Gardez à portée de main le nom et le mot de passe de votre réseau sans fil.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The User Guide explains every step in more detail.</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>Le guide de l’utilisateur détaille chaque étape.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band routers send on 2.4 GHz and on 5 GHz. Pick the band of your network.</source>
            <extracomment>Page ImgFrBgWlMode; 670 px wide</extracomment>
            <translation>Les routeurs bibande émettent sur 2,4 GHz et sur 5 GHz. Choisissez la bande de votre réseau.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter uses whichever band it finds.</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>L’adaptateur utilise la bande qu’il trouve.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz or 5 GHz</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>2,4 GHz ou 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded; shorter range.</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>Rapide et moins encombrée ; portée plus courte.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range; works with every router.</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>Plus grande portée ; compatible avec tous les routeurs.</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which band does your network use?</source>
            <extracomment>Page ImgFrBgWlMode; 670 px wide</extracomment>
            <translation>Quelle bande votre réseau utilise-t-il ?</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please wait a moment</source>
            <extracomment>Progress title ImgProgTitle1 and 1 more; 178 px wide</extracomment>
            <translation>Veuillez patienter un instant</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Searching for adapters</source>
            <extracomment>Progress title ImgProgAPTitle1; 191 px wide</extracomment>
            <translation>Recherche d’adaptateurs</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This can take a minute</source>
            <extracomment>Progress title ImgProgAPTitle2; 191 px wide</extracomment>
            <translation>Cela peut prendre une minute</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Saving the access point</source>
            <extracomment>Progress title ImgProgAPTitle2; 191 px wide</extracomment>
            <translation>Enregistrement en cours</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Signing in to the adapter</source>
            <extracomment>Progress title ImgProgTitle1; 178 px wide</extracomment>
            <translation>Connexion à l’adaptateur</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Keep the adapter switched on</source>
            <extracomment>Progress title ImgProgTitle2; 178 px wide</extracomment>
            <translation>Laissez l’adaptateur allumé</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setting up the adapter</source>
            <extracomment>Progress title ImgProgTitle2; 178 px wide</extracomment>
            <translation>Configuration en cours</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not connected</source>
            <extracomment>Page ImgFrBgLinkStatusFail1 and 3 more; 300 px wide</extracomment>
            <translation>Non connecté</translation>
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
            <translation>Wi-Fi</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>on</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 120 px wide</extracomment>
            <translation>allumé</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>may flash</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 120 px wide</extracomment>
            <translation>clignote</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS button</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 120 px wide</extracomment>
            <translation>Bouton WPS</translation>
        </message>
    </context>
</TS>
