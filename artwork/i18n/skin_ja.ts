<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
    <context>
        <name>Skin</name>
        <message>
            <location filename="../pictures.json"/>
            <source>Gaming Adapter Setup</source>
            <extracomment>Page ImgBgMain1 and 64 more; 300 px wide</extracomment>
            <translation>ゲーミングアダプターのセットアップ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless  ·  2.4 GHz and 5 GHz</source>
            <extracomment>Page ImgBgMain1 and 64 more; 300 px wide</extracomment>
            <translation>デュアルバンド無線  ·  2.4 GHz / 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band wireless gaming adapter  ·  Setup Wizard</source>
            <extracomment>Page ImgBgMain1 and 42 more; 670 px wide</extracomment>
            <translation>デュアルバンド無線ゲーミングアダプター  ·  セットアップウィザード</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Welcome</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>ようこそ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>準備</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>ネットワーク</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>接続</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Finish</source>
            <comment>stepper</comment>
            <extracomment>Stepper phase under the header of ImgFrBgWelcome and 41 more; 70 px wide</extracomment>
            <translation>完了</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Manual Setup</source>
            <extracomment>Button face ImgAdvSetupH and 2 more; 130 px wide</extracomment>
            <translation>手動設定</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the new password for the adapter twice.</source>
            <extracomment>Dialog ImgBgChangePW; 263 px wide</extracomment>
            <translation>アダプターの新しいパスワードを2回入力してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New password</source>
            <extracomment>Dialog ImgBgChangePW and 1 more; 98 px wide</extracomment>
            <translation>新パスワード</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm</source>
            <extracomment>Dialog ImgBgChangePW; 98 px wide</extracomment>
            <translation>確認入力</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters. Case-sensitive.</source>
            <extracomment>Dialog ImgBgChangePW; 150 px wide</extracomment>
            <translation>15文字まで。英字の大文字と小文字を区別します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Change password</source>
            <extracomment>Dialog ImgBgChangePW; 247 px wide</extracomment>
            <translation>パスワードの変更</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup Wizard</source>
            <extracomment>Page ImgBgMain1 and 1 more; 184 px wide</extracomment>
            <translation>セットアップウィザード</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your dual-band wireless gaming adapter to your wireless network.</source>
            <extracomment>Page ImgBgMain1; 410 px wide</extracomment>
            <translation>デュアルバンド無線ゲーミングアダプターを無線ネットワークに接続します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the password of your gaming adapter to sign in.</source>
            <extracomment>Dialog ImgBgPassword; 230 px wide</extracomment>
            <translation>アダプターのパスワードを入力して、ログインしてください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Password</source>
            <extracomment>Dialog ImgBgPassword and 8 more; 88 px wide</extracomment>
            <translation>パスワード</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>A new adapter uses the factory password printed on its label. Passwords are case-sensitive.</source>
            <extracomment>Dialog ImgBgPassword; 230 px wide</extracomment>
            <translation>新しいアダプターでは、ラベルに印刷された初期パスワードを使います。パスワードの大文字と小文字は区別されます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter password</source>
            <extracomment>Dialog ImgBgPassword; 214 px wide</extracomment>
            <translation>アダプターのパスワード</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter.</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 230 px wide</extracomment>
            <translation>アダプターに接続できません。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the adapter switched on?</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 214 px wide</extracomment>
            <translation>アダプターの電源はオンですか？</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is the cable plugged in at both ends?</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 214 px wide</extracomment>
            <translation>ケーブルの両端を接続しましたか？</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Is your computer on the same network?</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 214 px wide</extracomment>
            <translation>コンピューターは同じネットワークにありますか？</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Continue to try again.</source>
            <extracomment>Dialog ImgBgWarningNoAdapter; 230 px wide</extracomment>
            <translation>［続行］で再試行します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter not found</source>
            <extracomment>Dialog ImgBgWarningNoAdapter and 1 more; 157 px wide</extracomment>
            <translation>アダプター未検出</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard cannot reach the adapter. Check its power and its cable, then click Continue.</source>
            <extracomment>Dialog ImgBgWarningNoAdapter2; 177 px wide</extracomment>
            <translation>ウィザードからアダプターに接続できません。電源とケーブルを確認して［続行］をクリックしてください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not accept the password.</source>
            <extracomment>Dialog ImgBgWarningPW; 230 px wide</extracomment>
            <translation>アダプターがパスワードを受け付けませんでした。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check it and try again; passwords are case-sensitive. Forgotten it? Reset the adapter to its factory settings as the user guide describes.</source>
            <extracomment>Dialog ImgBgWarningPW; 230 px wide</extracomment>
            <translation>パスワードを確認して、もう一度入力してください（大文字と小文字は区別されます）。忘れた場合は、ユーザーガイドの説明に従ってアダプターを工場出荷時の設定に戻してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wrong password</source>
            <extracomment>Dialog ImgBgWarningPW; 214 px wide</extracomment>
            <translation>パスワードが正しくありません</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network has no security.</source>
            <extracomment>Dialog ImgBgWarningSecrity; 230 px wide</extracomment>
            <translation>セキュリティ未設定のネットワーク</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Anyone nearby can use it and may see what you send over it. Connect anyway?</source>
            <extracomment>Dialog ImgBgWarningSecrity; 230 px wide</extracomment>
            <translation>近くにいる誰もが利用でき、送信内容を見られてしまうおそれがあります。それでも接続しますか？</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Don't show this warning again</source>
            <extracomment>Dialog ImgBgWarningSecrity; 214 px wide</extracomment>
            <translation>今後この警告を表示しない</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open network</source>
            <extracomment>Dialog ImgBgWarningSecrity; 214 px wide</extracomment>
            <translation>オープンネットワーク</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Back</source>
            <extracomment>Button face ImgBtnBackH and 5 more; 48 px wide</extracomment>
            <translation>戻る</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Cancel</source>
            <extracomment>Button face ImgBtnCancelN and 4 more; 74 px wide</extracomment>
            <translation>キャンセル</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect</source>
            <extracomment>Button face ImgBtnConnectN and 4 more; 70 px wide</extracomment>
            <translation>接続</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Continue</source>
            <extracomment>Button face ImgBtnContinueH and 1 more; 74 px wide</extracomment>
            <translation>続行</translation>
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
            <translation>終了</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Finish</source>
            <extracomment>Button face ImgBtnFinishH and 2 more; 86 px wide</extracomment>
            <translation>完了</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Next</source>
            <extracomment>Button face ImgBtnNextH and 2 more; 71 px wide</extracomment>
            <translation>次へ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No</source>
            <extracomment>Button face ImgBtnNoH and 1 more; 66 px wide</extracomment>
            <translation>いいえ</translation>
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
            <translation>オンライン登録</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Refresh</source>
            <extracomment>Button face ImgBtnRefreshN and 4 more; 70 px wide</extracomment>
            <translation>再検索</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Review Steps</source>
            <extracomment>Button face ImgBtnReviewH and 1 more; 139 px wide</extracomment>
            <translation>手順を確認</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Save</source>
            <extracomment>Button face ImgBtnSaveH and 2 more; 69 px wide</extracomment>
            <translation>保存</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip</source>
            <extracomment>Button face ImgBtnSkip2H and 2 more; 55 px wide</extracomment>
            <translation>スキップ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Skip WPS</source>
            <extracomment>Button face ImgBtnSkipH and 1 more; 115 px wide</extracomment>
            <translation>WPS を使わない</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start Setup</source>
            <extracomment>Button face ImgBtnStartH and 1 more; 188 px wide</extracomment>
            <translation>セットアップ開始</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>User Guide</source>
            <extracomment>Button face ImgBtnUGH and 2 more; 111 px wide</extracomment>
            <translation>ユーザーガイド</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use WPS</source>
            <extracomment>Page ImgFrBgSPSelectWPS and 3 more; 169 px wide</extracomment>
            <translation>WPS を使う</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Yes</source>
            <extracomment>Button face ImgBtnYesN and 1 more; 66 px wide</extracomment>
            <translation>はい</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>These adapters were found on your network. Select one to see its settings.</source>
            <extracomment>Page ImgFrBgAPDevList; 532 px wide</extracomment>
            <translation>ネットワーク上で次のアダプターが見つかりました。アダプターを選ぶと、その設定が表示されます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapters</source>
            <extracomment>Page ImgFrBgAPDevList; 152 px wide</extracomment>
            <translation>アダプター</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Domain</source>
            <extracomment>Page ImgFrBgAPDevList; 102 px wide</extracomment>
            <translation>ドメイン</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Firmware</source>
            <extracomment>Page ImgFrBgAPDevList; 102 px wide</extracomment>
            <translation>ファームウェア</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>MAC address</source>
            <extracomment>Page ImgFrBgAPDevList; 102 px wide</extracomment>
            <translation>MAC アドレス</translation>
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
            <translation>2.4 GHz</translation>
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
            <translation>チャンネル</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security</source>
            <comment>device list</comment>
            <extracomment>Page ImgFrBgAPDevList; 72 px wide</extracomment>
            <translation>セキュリティ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the adapter to set up</source>
            <extracomment>Page ImgFrBgAPDevList; 532 px wide</extracomment>
            <translation>設定するアダプターを選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug one end of the Ethernet cable into the adapter and the other end into a free LAN port of your router.</source>
            <extracomment>Page ImgFrBgAPInst2; 250 px wide</extracomment>
            <translation>イーサネットケーブルの一方の端をアダプターに、もう一方の端をルーターの空いている LAN ポートに差し込みます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the adapter to your router</source>
            <extracomment>Page ImgFrBgAPInst2; 532 px wide</extracomment>
            <translation>アダプターをルーターに接続する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the gaming adapter and into a wall outlet. Wait about 30 seconds while it starts.</source>
            <extracomment>Page ImgFrBgAPInst3; 250 px wide</extracomment>
            <translation>電源アダプターをゲーミングアダプターに接続し、コンセントに差し込みます。起動するまで約30秒お待ちください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect the power</source>
            <extracomment>Page ImgFrBgAPInst3 and 1 more; 360 px wide</extracomment>
            <translation>電源を接続する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light should be on and the LAN light on or flashing.</source>
            <extracomment>Page ImgFrBgAPInst4; 250 px wide</extracomment>
            <translation>電源ランプが点灯し、LAN ランプが点灯または点滅していれば正常です。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the lights</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 360 px wide</extracomment>
            <translation>ランプを確認する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for adapters on your network.</source>
            <extracomment>Page ImgFrBgAPInst5; 250 px wide</extracomment>
            <translation>［次へ］をクリックすると、ウィザードがネットワーク上のアダプターの検索を開始します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Go through the steps again.</source>
            <extracomment>Page ImgFrBgAPInst5; 283 px wide</extracomment>
            <translation>手順をもう一度確認してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find the adapter</source>
            <extracomment>Page ImgFrBgAPInst5; 532 px wide</extracomment>
            <translation>アダプターを検索する準備ができました</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point, set its password and choose how it gets its address.</source>
            <extracomment>Page ImgFrBgAPProfBasic; 532 px wide</extracomment>
            <translation>アクセスポイントの名前とパスワードを設定し、アドレスの取得方法を選んでください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 32 characters</source>
            <extracomment>Page ImgFrBgSSID and 5 more; 222 px wide</extracomment>
            <translation>32文字まで</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Device name</source>
            <extracomment>Page ImgFrBgAPProfBasic and 1 more; 110 px wide</extracomment>
            <translation>機器名</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 15 characters</source>
            <extracomment>Page ImgFrBgAPProfBasic and 1 more; 230 px wide</extracomment>
            <translation>15文字まで</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Automatic or a fixed address</source>
            <extracomment>Page ImgFrBgAPProfBasic; 230 px wide</extracomment>
            <translation>自動取得または固定アドレス</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Address</source>
            <extracomment>Page ImgFrBgAPProfBasic; 110 px wide</extracomment>
            <translation>アドレス</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>IP address</source>
            <extracomment>Page ImgFrBgInternet and 5 more; 86 px wide</extracomment>
            <translation>IP アドレス</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet mask</source>
            <extracomment>Page ImgFrBgInternet and 2 more; 110 px wide</extracomment>
            <translation>サブネットマスク</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gateway</source>
            <extracomment>Page ImgFrBgConfirm and 2 more; 86 px wide</extracomment>
            <translation>ゲートウェイ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point basics</source>
            <extracomment>Page ImgFrBgAPProfBasic; 532 px wide</extracomment>
            <translation>アクセスポイントの基本設定</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current and new settings of the access point. Save stores the new ones.</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 532 px wide</extracomment>
            <translation>アクセスポイントの設定です。［保存］で変更後の設定を保存します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Current</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 170 px wide</extracomment>
            <translation>現在</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>New</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 170 px wide</extracomment>
            <translation>変更後</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>ネットワーク名（5 GHz）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>チャンネル（5 GHz）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>セキュリティ（5 GHz）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>ネットワーク名（2.4 GHz）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>チャンネル（2.4 GHz）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 160 px wide</extracomment>
            <translation>セキュリティ（2.4 GHz）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Check the access point settings</source>
            <extracomment>Page ImgFrBgAPProfConfirm; 532 px wide</extracomment>
            <translation>アクセスポイントの設定を確認してください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the key, or type the key itself.</source>
            <extracomment>Page ImgFrBgAPProfWEPA and 1 more; 532 px wide</extracomment>
            <translation>パスフレーズを入力してキーを作成するか、キーを直接入力してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key length</source>
            <extracomment>Page ImgFrBgWEP and 3 more; 111 px wide</extracomment>
            <translation>キーの長さ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Up to 16 characters</source>
            <extracomment>Page ImgFrBgSetWEP and 2 more; 229 px wide</extracomment>
            <translation>16文字まで</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passphrase</source>
            <extracomment>Page ImgFrBgWEP and 4 more; 111 px wide</extracomment>
            <translation>パスフレーズ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>10 or 26 digits, 0-9 and A-F</source>
            <extracomment>Page ImgFrBgAPProfWEPA and 1 more; 229 px wide</extracomment>
            <translation>10桁または26桁（0～9、A～F）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key</source>
            <extracomment>Page ImgFrBgWEP and 4 more; 111 px wide</extracomment>
            <translation>WEP キー</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWEPA; 532 px wide</extracomment>
            <translation>WEP キー（5 GHz）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WEP key (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWEPG; 532 px wide</extracomment>
            <translation>WEP キー（2.4 GHz）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption and type the password of the access point's network.</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKA and 1 more; 532 px wide</extracomment>
            <translation>暗号化方式を選び、アクセスポイントのネットワークのパスワードを入力してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Encryption</source>
            <extracomment>Page ImgFrBgConfirm and 4 more; 111 px wide</extracomment>
            <translation>暗号化方式</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKA and 1 more; 229 px wide</extracomment>
            <translation>8～63文字</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKA; 532 px wide</extracomment>
            <translation>WPA パスワード（5 GHz）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA password (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWPAPSKG; 532 px wide</extracomment>
            <translation>WPA パスワード（2.4 GHz）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the access point's wireless network and choose its security.</source>
            <extracomment>Page ImgFrBgAPProfWirelessA and 1 more; 532 px wide</extracomment>
            <translation>アクセスポイントの無線ネットワークに名前を付け、セキュリティを選んでください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name</source>
            <extracomment>Page ImgFrBgConfirm and 6 more; 102 px wide</extracomment>
            <translation>ネットワーク名</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Channel</source>
            <extracomment>Page ImgFrBgConfirm and 7 more; 102 px wide</extracomment>
            <translation>チャンネル</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Whether devices see the network</source>
            <extracomment>Page ImgFrBgAPProfWirelessA and 1 more; 230 px wide</extracomment>
            <translation>周囲の機器にネットワーク名を公開するか</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Show name</source>
            <extracomment>Page ImgFrBgAPProfWirelessA and 1 more; 110 px wide</extracomment>
            <translation>名前を公開</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Security</source>
            <extracomment>Page ImgFrBgConfirm and 4 more; 107 px wide</extracomment>
            <translation>セキュリティ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (5 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWirelessA; 532 px wide</extracomment>
            <translation>無線設定（5 GHz）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless settings (2.4 GHz)</source>
            <extracomment>Page ImgFrBgAPProfWirelessG; 532 px wide</extracomment>
            <translation>無線設定（2.4 GHz）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Pick the band or bands the access point sends on.</source>
            <extracomment>Page ImgFrBgAPProfWlMode; 532 px wide</extracomment>
            <translation>アクセスポイントが電波を送信する帯域を選んでください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz and 5 GHz</source>
            <extracomment>Page ImgFrBgAPProfWlMode; 420 px wide</extracomment>
            <translation>2.4 GHz と 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band of the access point</source>
            <extracomment>Page ImgFrBgAPProfWlMode; 532 px wide</extracomment>
            <translation>アクセスポイントの帯域を選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the channel both adapters use. Auto lets the adapter pick a free one.</source>
            <extracomment>Page ImgFrBgAdHoc; 532 px wide</extracomment>
            <translation>両方のアダプターが使うチャンネルを選んでください。「自動」を選ぶと、アダプターが空いているチャンネルを選びます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Auto is fine in most homes</source>
            <extracomment>Page ImgFrBgAdHoc and 1 more; 242 px wide</extracomment>
            <translation>通常は「自動」で問題ありません</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head settings</source>
            <extracomment>Page ImgFrBgAdHoc and 1 more; 532 px wide</extracomment>
            <translation>直接対戦の設定</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band and the channel both adapters use. Auto lets the adapter pick a free channel.</source>
            <extracomment>Page ImgFrBgAdHoc2; 532 px wide</extracomment>
            <translation>両方のアダプターが使う帯域とチャンネルを選んでください。「自動」を選ぶと、アダプターが空いているチャンネルを選びます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The same on both adapters</source>
            <extracomment>Page ImgFrBgAdHoc2; 242 px wide</extracomment>
            <translation>両方のアダプターで同じ設定にします</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Band</source>
            <extracomment>Page ImgFrBgConfirm and 2 more; 102 px wide</extracomment>
            <translation>帯域</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Next to save the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>Page ImgFrBgConfirm; 670 px wide</extracomment>
            <translation>アダプターは下記のとおり設定されます。［次へ］をクリックすると設定が保存され、アダプターが再起動します（約1分）。変更する場合は［戻る］をクリックしてください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Wireless network</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 200 px wide</extracomment>
            <translation>無線ネットワーク</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter address</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 230 px wide</extracomment>
            <translation>アダプターのアドレス</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network type</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 207 px wide</extracomment>
            <translation>ネットワークの種類</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Subnet</source>
            <extracomment>Page ImgFrBgConfirm and 1 more; 86 px wide</extracomment>
            <translation>サブネット</translation>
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
            <translation>設定を確認してください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter will be set up as shown below. Click Save to store the settings; the adapter then restarts, which takes about a minute. Click Back to change something.</source>
            <extracomment>Page ImgFrBgConfirm2; 670 px wide</extracomment>
            <translation>アダプターは下記のとおり設定されます。［保存］をクリックすると設定が保存され、アダプターが再起動します（約1分）。変更する場合は［戻る］をクリックしてください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose how the adapter joins your wireless network.</source>
            <extracomment>Page ImgFrBgConnectMethod; 670 px wide</extracomment>
            <translation>アダプターを無線ネットワークに接続する方法を選んでください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router has a WPS button or a WPS PIN, the adapter gets the network settings straight from the router. No typing needed.</source>
            <extracomment>Page ImgFrBgConnectMethod; 258 px wide</extracomment>
            <translation>ルーターに WPS ボタンがあるか WPS PIN を使える場合は、アダプターがルーターから直接ネットワーク設定を受け取ります。入力は不要です。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose from a list</source>
            <extracomment>Page ImgFrBgConnectMethod; 259 px wide</extracomment>
            <translation>一覧から選ぶ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>See the wireless networks around the adapter, pick yours and type its password.</source>
            <extracomment>Page ImgFrBgConnectMethod; 259 px wide</extracomment>
            <translation>アダプター周辺の無線ネットワークを表示し、お使いのネットワークを選んでパスワードを入力します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How do you want to connect?</source>
            <extracomment>Page ImgFrBgConnectMethod; 670 px wide</extracomment>
            <translation>接続方法を選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setup is complete</source>
            <extracomment>Page ImgFrBgFinish; 340 px wide</extracomment>
            <translation>セットアップが完了しました</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your gaming adapter is connected to your wireless network and ready to play.</source>
            <extracomment>Page ImgFrBgFinish; 330 px wide</extracomment>
            <translation>ゲーミングアダプターが無線ネットワークに接続され、ゲームを楽しむ準備ができました。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Finish to close the wizard.</source>
            <extracomment>Page ImgFrBgFinish; 330 px wide</extracomment>
            <translation>［完了］をクリックしてウィザードを閉じます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Register Online to register your adapter and hear about updates.</source>
            <extracomment>Page ImgFrBgFinish; 330 px wide</extracomment>
            <translation>［オンライン登録］をクリックすると、アダプターを登録して最新情報を受け取れます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose whether two consoles play directly with each other, or your console goes online.</source>
            <extracomment>Page ImgFrBgGamingSetType; 532 px wide</extracomment>
            <translation>2台で直接対戦するか、ゲーム機をインターネットに接続するかを選んでください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Two consoles play directly, without a router.</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>ルーターを使わずに、2台のゲーム機で直接対戦します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Head-to-head</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>直接対戦</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console goes online through your wireless router.</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>無線ルーター経由でゲーム機をインターネットに接続します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Console to internet</source>
            <extracomment>Page ImgFrBgGamingSetType; 420 px wide</extracomment>
            <translation>ゲーム機をインターネットに接続</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you play?</source>
            <extracomment>Page ImgFrBgGamingSetType; 532 px wide</extracomment>
            <translation>遊び方を選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Give the link between the two adapters a name and pick its channel. Use the same on both adapters.</source>
            <extracomment>Page ImgFrBgHProfSSIDA and 1 more; 532 px wide</extracomment>
            <translation>2台のアダプター間の接続に名前を付け、チャンネルを選んでください。両方のアダプターで同じ設定にしてください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 GHz channels</source>
            <extracomment>Page ImgFrBgHProfSSIDA; 282 px wide</extracomment>
            <translation>5 GHz のチャンネル</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (5 GHz)</source>
            <extracomment>Page ImgFrBgHProfSSIDA; 532 px wide</extracomment>
            <translation>直接対戦用ネットワークの名前（5 GHz）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz channels</source>
            <extracomment>Page ImgFrBgHProfSSIDG; 282 px wide</extracomment>
            <translation>2.4 GHz のチャンネル</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Name the head-to-head network (2.4 GHz)</source>
            <extracomment>Page ImgFrBgHProfSSIDG; 532 px wide</extracomment>
            <translation>直接対戦用ネットワークの名前（2.4 GHz）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters must use the same band.</source>
            <extracomment>Page ImgFrBgHProfWlMode; 532 px wide</extracomment>
            <translation>両方のアダプターで同じ帯域を使う必要があります。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded.</source>
            <extracomment>Page ImgFrBgHProfWlMode; 420 px wide</extracomment>
            <translation>高速で、混雑が少なめです。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range.</source>
            <extracomment>Page ImgFrBgHProfWlMode; 420 px wide</extracomment>
            <translation>電波の届く範囲が広めです。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the band</source>
            <extracomment>Page ImgFrBgHProfWlMode; 532 px wide</extracomment>
            <translation>帯域を選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both adapters need the same wireless settings. Choose how this adapter gets them.</source>
            <extracomment>Page ImgFrBgHeadSetOption; 532 px wide</extracomment>
            <translation>両方のアダプターに同じ無線設定が必要です。設定方法を選んでください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set this adapter up first, then the other one.</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>このアダプターを先に設定し、次にもう一方を設定します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Create the settings for both adapters</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>両方のアダプターの設定を作成する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use the name and channel of the other adapter.</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>もう一方のアダプターの名前とチャンネルを使います。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the settings by hand</source>
            <extracomment>Page ImgFrBgHeadSetOption; 420 px wide</extracomment>
            <translation>設定を手動で入力する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up head-to-head play</source>
            <extracomment>Page ImgFrBgHeadSetOption; 532 px wide</extracomment>
            <translation>直接対戦を設定する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 1 of 5</source>
            <extracomment>Page ImgFrBgInstruction1; 89 px wide</extracomment>
            <translation>手順 1/5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Plug the power adapter into the power socket on the back of the gaming adapter, then into a wall outlet.</source>
            <extracomment>Page ImgFrBgInstruction1; 360 px wide</extracomment>
            <translation>電源アダプターをゲーミングアダプター背面の電源端子に差し込み、コンセントに接続します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The Power light comes on. Give the adapter about 30 seconds to start up.</source>
            <extracomment>Page ImgFrBgInstruction1; 360 px wide</extracomment>
            <translation>電源ランプが点灯します。アダプターが起動するまで約30秒お待ちください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use only the power adapter that came in the box.</source>
            <extracomment>Page ImgFrBgInstruction1; 300 px wide</extracomment>
            <translation>付属の電源アダプター以外は使用しないでください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 1 of 2</source>
            <extracomment>Page ImgFrBgInstruction10; 129 px wide</extracomment>
            <translation>最後の手順 1/2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your game console</source>
            <extracomment>Page ImgFrBgInstruction10; 360 px wide</extracomment>
            <translation>ゲーム機を接続する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Unplug the Ethernet cable from your computer and plug it into your game console's network port. Leave the adapter switched on.</source>
            <extracomment>Page ImgFrBgInstruction10; 360 px wide</extracomment>
            <translation>イーサネットケーブルをコンピューターから抜き、ゲーム機のネットワークポートに差し込みます。アダプターの電源は入れたままにしてください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>You can switch your computer's Wi-Fi back on now.</source>
            <extracomment>Page ImgFrBgInstruction10; 300 px wide</extracomment>
            <translation>これで、コンピューターの Wi-Fi をオンに戻せます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Last steps: 2 of 2</source>
            <extracomment>Page ImgFrBgInstruction11; 129 px wide</extracomment>
            <translation>最後の手順 2/2</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up your console</source>
            <extracomment>Page ImgFrBgInstruction11; 360 px wide</extracomment>
            <translation>ゲーム機を設定する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>On your game console, open the network settings, choose a wired connection and let it get its settings automatically. Then run the console's connection test.</source>
            <extracomment>Page ImgFrBgInstruction11; 360 px wide</extracomment>
            <translation>ゲーム機でネットワーク設定を開き、有線接続を選んで、設定を自動で取得するようにします。その後、ゲーム機の接続テストを実行してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your console now goes online through the adapter's wireless link.</source>
            <extracomment>Page ImgFrBgInstruction11; 300 px wide</extracomment>
            <translation>これで、ゲーム機はアダプターの無線接続を通じてインターネットに接続します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 2 of 5</source>
            <extracomment>Page ImgFrBgInstruction2; 89 px wide</extracomment>
            <translation>手順 2/5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connect your computer</source>
            <extracomment>Page ImgFrBgInstruction2; 360 px wide</extracomment>
            <translation>コンピューターを接続する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Take the Ethernet cable that came with the adapter. Plug one end into the adapter's LAN port and the other end into your computer's network port.</source>
            <extracomment>Page ImgFrBgInstruction2; 360 px wide</extracomment>
            <translation>付属のイーサネットケーブルの一方をアダプターの LAN ポートに、もう一方をコンピューターのネットワークポートに差し込みます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard reaches the adapter through this cable. At the end of setup you move the cable to your game console.</source>
            <extracomment>Page ImgFrBgInstruction2; 300 px wide</extracomment>
            <translation>ウィザードはこのケーブルでアダプターと通信します。最後に、このケーブルをゲーム機につなぎ替えます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 3 of 5</source>
            <extracomment>Page ImgFrBgInstruction3; 89 px wide</extracomment>
            <translation>手順 3/5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Look at the front of the adapter. The Power light should be on, and the LAN light on or flashing.</source>
            <extracomment>Page ImgFrBgInstruction3; 360 px wide</extracomment>
            <translation>アダプターの前面を見てください。電源ランプが点灯し、LAN ランプが点灯または点滅していれば正常です。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>LAN light off? Check that both ends of the cable are pushed in until they click, and that your computer is switched on.</source>
            <extracomment>Page ImgFrBgInstruction3; 300 px wide</extracomment>
            <translation>LAN ランプが消えている場合は、ケーブルの両端がカチッと奥まで差し込まれているか、コンピューターの電源が入っているかを確認してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 4 of 5</source>
            <extracomment>Page ImgFrBgInstruction4; 89 px wide</extracomment>
            <translation>手順 4/5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Prepare your computer</source>
            <extracomment>Page ImgFrBgInstruction4; 360 px wide</extracomment>
            <translation>コンピューターを準備する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your computer must be on the same network as the adapter. If it is also connected by Wi-Fi, switch Wi-Fi off until setup is finished.</source>
            <extracomment>Page ImgFrBgInstruction4; 360 px wide</extracomment>
            <translation>コンピューターはアダプターと同じネットワークにある必要があります。Wi-Fi にも接続している場合は、セットアップが終わるまで Wi-Fi をオフにしてください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your firewall asks whether the Setup Wizard may use the network, allow it.</source>
            <extracomment>Page ImgFrBgInstruction4; 300 px wide</extracomment>
            <translation>ファイアウォールがセットアップウィザードのネットワーク使用の許可を求めてきたら、許可してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Step 5 of 5</source>
            <extracomment>Page ImgFrBgInstruction5; 89 px wide</extracomment>
            <translation>手順 5/5</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Ready to find your adapter</source>
            <extracomment>Page ImgFrBgInstruction5; 360 px wide</extracomment>
            <translation>アダプターを検索します</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click Next. The wizard looks for the adapter on your network and signs in to it.</source>
            <extracomment>Page ImgFrBgInstruction5; 360 px wide</extracomment>
            <translation>［次へ］をクリックすると、ウィザードがネットワーク上のアダプターを検索してログインします。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If you are asked for a password, enter the adapter's password. A new adapter uses the factory password printed on its label.</source>
            <extracomment>Page ImgFrBgInstruction5; 360 px wide</extracomment>
            <translation>パスワードを求められたら、アダプターのパスワードを入力してください。新しいアダプターでは、ラベルに印刷された初期パスワードを使います。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Something missed? Go through the steps again.</source>
            <extracomment>Page ImgFrBgInstruction5; 172 px wide</extracomment>
            <translation>見落としがあれば、手順を再確認してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter needs its own address on your network. Most home routers hand one out automatically.</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 670 px wide</extracomment>
            <translation>アダプターにはネットワーク上の専用アドレスが必要です。家庭用ルーターの多くは、アドレスを自動で割り当てます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Recommended for most home networks.</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>ほとんどの家庭用ネットワークにお勧めです。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Get an address automatically (DHCP)</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>アドレスを自動で取得する（DHCP）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Only when your network has no DHCP server.</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>ネットワークに DHCP サーバーがない場合のみ使います。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Use a fixed address</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 420 px wide</extracomment>
            <translation>固定アドレスを使う</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>For example 192.168.1.50</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 302 px wide</extracomment>
            <translation>例：192.168.1.50</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Filled in for you when left empty</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 302 px wide</extracomment>
            <translation>空欄の場合は自動で入力されます</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Usually your router's address</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 302 px wide</extracomment>
            <translation>通常はルーターのアドレスです</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Default gateway</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 146 px wide</extracomment>
            <translation>デフォルトゲートウェイ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How does the adapter get its address?</source>
            <extracomment>Page ImgFrBgInternet and 1 more; 670 px wide</extracomment>
            <translation>アダプターのアドレスの取得方法を選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please read the license agreement for the adapter and its setup software. You need to accept it to continue.</source>
            <extracomment>Page ImgFrBgLicense; 670 px wide</extracomment>
            <translation>アダプターとセットアップソフトウェアの使用許諾契約をお読みください。続行するには、契約に同意する必要があります。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Scroll to read the whole agreement, then tick the box below it.</source>
            <extracomment>Page ImgFrBgLicense; 612 px wide</extracomment>
            <translation>契約を最後までスクロールして読み、下のチェックボックスをオンにしてください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>I accept the terms of the license agreement</source>
            <extracomment>Page ImgFrBgLicense; 560 px wide</extracomment>
            <translation>使用許諾契約の条項に同意します</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>License agreement</source>
            <extracomment>Page ImgFrBgLicense; 670 px wide</extracomment>
            <translation>使用許諾契約</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has joined your wireless network. Click Next for the last steps: connecting your game console.</source>
            <extracomment>Page ImgFrBgLinkStatus1; 670 px wide</extracomment>
            <translation>アダプターが無線ネットワークに接続しました。［次へ］をクリックして、最後の手順（ゲーム機の接続）に進んでください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connected</source>
            <extracomment>Page ImgFrBgLinkStatus1; 200 px wide</extracomment>
            <translation>接続済み</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network</source>
            <extracomment>Page ImgFrBgLinkStatus1; 176 px wide</extracomment>
            <translation>ネットワーク</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Signal</source>
            <extracomment>Page ImgFrBgWNList and 5 more; 73 px wide</extracomment>
            <translation>信号</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Quality</source>
            <extracomment>Page ImgFrBgLinkStatusFail1 and 4 more; 94 px wide</extracomment>
            <translation>品質</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter is connected</source>
            <extracomment>Page ImgFrBgLinkStatus1; 670 px wide</extracomment>
            <translation>アダプターが接続されました</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter could not join the wireless network. Check that your router is switched on and within reach, and that you chose the right network. Click Back to start again.</source>
            <extracomment>Page ImgFrBgLinkStatusFail1; 670 px wide</extracomment>
            <translation>アダプターを無線ネットワークに接続できませんでした。ルーターの電源が入っていて電波が届くこと、正しいネットワークを選んだことを確認してください。［戻る］をクリックしてやり直してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is not connected</source>
            <extracomment>Page ImgFrBgLinkStatusFail1; 670 px wide</extracomment>
            <translation>アダプターは接続されていません</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The password or key may be wrong, or the security type may not match your router's. Check them (they are case-sensitive) and click Back to try again.</source>
            <extracomment>Page ImgFrBgLinkStatusFail2; 670 px wide</extracomment>
            <translation>パスワードまたはキーが間違っているか、セキュリティの種類がルーターの設定と合っていない可能性があります。確認して（大文字と小文字は区別されます）、［戻る］をクリックしてやり直してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The network did not let the adapter in</source>
            <extracomment>Page ImgFrBgLinkStatusFail2; 670 px wide</extracomment>
            <translation>ネットワークがアダプターの接続を拒否しました</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the settings from your router. Press the router's WPS button within two minutes of starting, and make sure no other device uses WPS at the same time. Click Back to try again.</source>
            <extracomment>Page ImgFrBgLinkStatusFailPBC; 670 px wide</extracomment>
            <translation>アダプターはルーターから設定を受け取れませんでした。開始から2分以内にルーターの WPS ボタンを押し、同時にほかの機器が WPS を使っていないことを確認してください。［戻る］をクリックしてやり直してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS push-button setup did not finish</source>
            <extracomment>Page ImgFrBgLinkStatusFailPBC; 670 px wide</extracomment>
            <translation>WPS プッシュボタン設定が完了しませんでした</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router did not accept the adapter's PIN in time. Enter the PIN exactly as shown and start WPS on the router within two minutes. Click Back to try again.</source>
            <extracomment>Page ImgFrBgLinkStatusFailPIN; 670 px wide</extracomment>
            <translation>ルーターが時間内にアダプターの PIN を受け付けませんでした。表示どおりに PIN を入力し、2分以内にルーターで WPS を開始してください。［戻る］をクリックしてやり直してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS PIN setup did not finish</source>
            <extracomment>Page ImgFrBgLinkStatusFailPIN; 670 px wide</extracomment>
            <translation>WPS PIN 設定が完了しませんでした</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your adapter still uses its factory password. Choose a new one so that nobody else can change its settings. The adapter starts using it when your settings are saved.</source>
            <extracomment>Page ImgFrBgNewPw; 670 px wide</extracomment>
            <translation>アダプターはまだ初期パスワードのままです。ほかの人に設定を変更されないよう、新しいパスワードを設定してください。新しいパスワードは、設定を保存したときに有効になります。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Passwords are case-sensitive. Keep the new one in a safe place: you need it to change the adapter's settings later.</source>
            <extracomment>Page ImgFrBgNewPw; 590 px wide</extracomment>
            <translation>パスワードの大文字と小文字は区別されます。後でアダプターの設定を変更するときに必要なので、新しいパスワードは安全な場所に保管してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type it once more</source>
            <extracomment>Page ImgFrBgNewPw; 233 px wide</extracomment>
            <translation>もう一度入力</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Confirm password</source>
            <extracomment>Page ImgFrBgNewPw; 152 px wide</extracomment>
            <translation>パスワードの確認入力</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Remember the password on this computer</source>
            <extracomment>Page ImgFrBgNewPw; 520 px wide</extracomment>
            <translation>このコンピューターにパスワードを保存する</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose a new adapter password</source>
            <extracomment>Page ImgFrBgNewPw; 670 px wide</extracomment>
            <translation>アダプターの新しいパスワードを設定してください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter can connect a game console to a wireless network, or give a wired network its own wireless access point.</source>
            <extracomment>Page ImgFrBgOperateMode; 532 px wide</extracomment>
            <translation>アダプターはゲーム機を無線ネットワークに接続したり、有線ネットワークに専用の無線アクセスポイントを追加したりできます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adds wireless to your wired network.</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>有線ネットワークに無線接続を追加します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Access point</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>アクセスポイント</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connects your game console to a wireless network.</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>ゲーム機を無線ネットワークに接続します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Gaming adapter</source>
            <extracomment>Page ImgFrBgOperateMode; 420 px wide</extracomment>
            <translation>ゲーミングアダプター</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>How will you use the adapter?</source>
            <extracomment>Page ImgFrBgOperateMode; 532 px wide</extracomment>
            <translation>アダプターの使い方を選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA or WPA2 network. It is case-sensitive.</source>
            <extracomment>Page ImgFrBgPSK1; 670 px wide</extracomment>
            <translation>WPA または WPA2 ネットワークのパスワード（パスフレーズ）を入力してください。大文字と小文字は区別されます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits</source>
            <extracomment>Page ImgFrBgPSK1 and 1 more; 314 px wide</extracomment>
            <translation>8～63文字、または16進数64桁</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network password</source>
            <extracomment>Page ImgFrBgPSK1 and 1 more; 670 px wide</extracomment>
            <translation>ネットワークのパスワードを入力してください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the password (passphrase) of your WPA2 network. It is case-sensitive.</source>
            <extracomment>Page ImgFrBgPSK2; 670 px wide</extracomment>
            <translation>WPA2 ネットワークのパスワード（パスフレーズ）を、大文字と小文字を区別して入力してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA2 password</source>
            <extracomment>Page ImgFrBgPSK2 and 1 more; 670 px wide</extracomment>
            <translation>WPA2 パスワードを入力してください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>If your router supports Wi-Fi Protected Setup, the adapter can take the network's security settings from it.</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 670 px wide</extracomment>
            <translation>ルーターが Wi-Fi Protected Setup に対応していれば、アダプターはルーターからネットワークのセキュリティ設定を受け取れます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Quick: press a button on the router.</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 230 px wide</extracomment>
            <translation>簡単：ルーターのボタンを押すだけです。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Without WPS</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 151 px wide</extracomment>
            <translation>WPS を使わない</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the security settings yourself.</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 151 px wide</extracomment>
            <translation>セキュリティ設定を自分で入力します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Set up security with WPS?</source>
            <extracomment>Page ImgFrBgSPSelectWPS; 670 px wide</extracomment>
            <translation>WPS でセキュリティを設定しますか？</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Find the WPS button on your router. It is often marked WPS or shows two curved arrows.</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 346 px wide</extracomment>
            <translation>ルーターの WPS ボタンを探します。多くの場合、「WPS」と書かれているか、2本の曲がった矢印が描かれています。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press it. Some routers need it held for a few seconds; see the router's guide.</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 346 px wide</extracomment>
            <translation>ボタンを押します。数秒間押し続ける必要があるルーターもあります。ルーターの説明書をご覧ください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click Next here.</source>
            <extracomment>Page ImgFrBgSPWPS; 346 px wide</extracomment>
            <translation>2分以内にここで［次へ］をクリックします。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 670 px wide</extracomment>
            <translation>ルーターの WPS ボタンを押してください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter did not get the security settings from your router in time. Click Back to try again, or set up the security yourself.</source>
            <extracomment>Page ImgFrBgSPWPSFail; 670 px wide</extracomment>
            <translation>アダプターは時間内にルーターからセキュリティ設定を受け取れませんでした。［戻る］でやり直すか、セキュリティを手動で設定してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS did not finish</source>
            <extracomment>Page ImgFrBgSPWPSFail; 670 px wide</extracomment>
            <translation>WPS が完了しませんでした</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the name (SSID) of the wireless network the adapter should join, exactly as your router shows it. Names are case-sensitive.</source>
            <extracomment>Page ImgFrBgSSID; 670 px wide</extracomment>
            <translation>アダプターを接続する無線ネットワークの名前（SSID）を、ルーターの表示どおりに入力してください。大文字と小文字は区別されます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Network name (SSID)</source>
            <extracomment>Page ImgFrBgSSID; 151 px wide</extracomment>
            <translation>ネットワーク名（SSID）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>What is your network called?</source>
            <extracomment>Page ImgFrBgSSID; 670 px wide</extracomment>
            <translation>ネットワーク名を入力してください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the security that is set on your router. You find it in the router's wireless settings, usually next to the network password.</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 670 px wide</extracomment>
            <translation>ルーターに設定されているセキュリティを選んでください。ルーターの無線設定で、通常はネットワークのパスワードの近くに表示されています。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The most common. Uses a password of 8 to 63 characters.</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>最も一般的です。8～63文字のパスワードを使います。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA or WPA2 Personal</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>WPA/WPA2 パーソナル</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Older routers. Uses a key of 10 or 26 digits, or a passphrase.</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>古いルーター向けです。10桁か26桁のキーかパスフレーズを使います。</translation>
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
            <translation>お勧めしません。近くにいる誰もがネットワークを使用できます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>No security</source>
            <extracomment>Page ImgFrBgSecurity1 and 2 more; 420 px wide</extracomment>
            <translation>セキュリティなし</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which security does your network use?</source>
            <extracomment>Page ImgFrBgSecurity1 and 1 more; 670 px wide</extracomment>
            <translation>ネットワークのセキュリティは？</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the network's security</source>
            <extracomment>Page ImgFrBgSecurity2; 670 px wide</extracomment>
            <translation>ネットワークのセキュリティを選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA or WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>Page ImgFrBgSetPSK1; 670 px wide</extracomment>
            <translation>このネットワークは WPA または WPA2 で保護されています。ほかの機器で使っているものと同じパスワード（パスフレーズ）を入力してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hexadecimal digits. Passwords are case-sensitive.</source>
            <extracomment>Page ImgFrBgSetPSK1 and 1 more; 420 px wide</extracomment>
            <translation>8～63文字、または16進数64桁（大文字と小文字を区別）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WPA2. Type its password (passphrase): the same one your other devices use for it.</source>
            <extracomment>Page ImgFrBgSetPSK2; 670 px wide</extracomment>
            <translation>このネットワークは WPA2 で保護されています。ほかの機器で使っているものと同じパスワード（パスフレーズ）を入力してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This network is protected with WEP. Type its passphrase, or type one key exactly as it is set on your router.</source>
            <extracomment>Page ImgFrBgSetWEP; 670 px wide</extracomment>
            <translation>このネットワークは WEP で保護されています。パスフレーズを入力するか、ルーターの設定どおりにキーを1つ入力してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>or</source>
            <extracomment>Page ImgFrBgSetWEP; 43 px wide</extracomment>
            <translation>または</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>5 or 13 characters, or 10 or 26 hex digits</source>
            <extracomment>Page ImgFrBgSetWEP; 264 px wide</extracomment>
            <translation>5文字か13文字、または16進数10桁か26桁</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the network's WEP key</source>
            <extracomment>Page ImgFrBgSetWEP; 670 px wide</extracomment>
            <translation>ネットワークの WEP キーを入力してください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type a passphrase to create the keys, or type the key exactly as it is set on your router.</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 670 px wide</extracomment>
            <translation>パスフレーズを入力してキーを作成するか、ルーターの設定どおりにキーを入力してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPA2 protects your network much better than WEP. If your router offers WPA2, consider switching to it.</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 600 px wide</extracomment>
            <translation>WPA2 は WEP よりはるかに安全にネットワークを保護します。ルーターが WPA2 に対応していれば、切り替えをご検討ください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>64-bit keys have 10 digits, 128-bit keys 26</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>64ビットキーは10桁、128ビットキーは26桁</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Optional: creates the keys for you</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>省略可：キーを自動で作成します</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Digits 0-9 and letters A-F</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>数字 0～9 と英字 A～F</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The key your router uses, usually 1</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>ルーターが使うキー（通常は1）</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Key number</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 124 px wide</extracomment>
            <translation>キー番号</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave it on Auto if unsure</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 344 px wide</extracomment>
            <translation>不明な場合は「自動」のまま</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Authentication</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 124 px wide</extracomment>
            <translation>認証方式</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WEP key</source>
            <extracomment>Page ImgFrBgWEP and 1 more; 670 px wide</extracomment>
            <translation>WEP キーを入力してください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter has looked for wireless networks nearby. Select yours and click Connect. Not in the list? Click Refresh to look again, or Manual Setup to type its details.</source>
            <extracomment>Page ImgFrBgWNList; 660 px wide</extracomment>
            <translation>アダプターが無線ネットワークを検索しました。お使いのネットワークを選んで［接続］をクリックしてください。一覧にない場合は［再検索］をクリックするか、［手動設定］で入力してください。</translation>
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
            <translation>Ch</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Click a heading to sort the list by it.</source>
            <extracomment>Page ImgFrBgWNList; 491 px wide</extracomment>
            <translation>見出しをクリックすると、その項目で並べ替えます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Networks the adapter can see</source>
            <extracomment>Page ImgFrBgWNList; 501 px wide</extracomment>
            <translation>アダプターが検出したネットワーク</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose your wireless network</source>
            <extracomment>Page ImgFrBgWNList; 670 px wide</extracomment>
            <translation>無線ネットワークを選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the encryption your router uses and type the network's password (passphrase).</source>
            <extracomment>Page ImgFrBgWPAPSK; 670 px wide</extracomment>
            <translation>ルーターの暗号化方式を選び、ネットワークのパスワード（パスフレーズ）を入力してください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Leave TKIP or AES if unsure</source>
            <extracomment>Page ImgFrBgWPAPSK; 267 px wide</extracomment>
            <translation>不明な場合は「TKIP または AES」のまま</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>8 to 63 characters, or 64 hex digits</source>
            <extracomment>Page ImgFrBgWPAPSK; 267 px wide</extracomment>
            <translation>8～63文字、または16進数64桁</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the WPA password</source>
            <extracomment>Page ImgFrBgWPAPSK; 670 px wide</extracomment>
            <translation>WPA パスワードを入力してください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Both ways give the adapter your network's settings. Choose the one your router offers.</source>
            <extracomment>Page ImgFrBgWPSMethod; 670 px wide</extracomment>
            <translation>どちらの方式でも、アダプターはネットワークの設定を受け取ります。ルーターが対応している方を選んでください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Press the WPS button on your router.</source>
            <extracomment>Page ImgFrBgWPSMethod; 210 px wide</extracomment>
            <translation>ルーターの WPS ボタンを押します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Push button</source>
            <extracomment>Page ImgFrBgWPSMethod; 210 px wide</extracomment>
            <translation>プッシュボタン</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Type the adapter's PIN into your router's settings page.</source>
            <extracomment>Page ImgFrBgWPSMethod; 210 px wide</extracomment>
            <translation>ルーターの設定ページにアダプターの PIN を入力します。</translation>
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
            <translation>WPS の方式を選んでください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Within two minutes, click OK here. The adapter then gets the settings from your router.</source>
            <extracomment>Page ImgFrBgWPSPBC; 346 px wide</extracomment>
            <translation>2分以内にここで［OK］をクリックします。アダプターがルーターから設定を受け取ります。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Help</source>
            <extracomment>Page ImgFrBgWPSPBC; 38 px wide</extracomment>
            <translation>説明</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not sure where the button is? The user guide shows you.</source>
            <extracomment>Page ImgFrBgWPSPBC; 500 px wide</extracomment>
            <translation>ボタンの場所がわからない場合は、ユーザーガイドをご覧ください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Your router lets the adapter in when you give it this PIN.</source>
            <extracomment>Page ImgFrBgWPSPIN; 670 px wide</extracomment>
            <translation>この PIN を入力すると、ルーターはアダプターの接続を許可します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Adapter PIN</source>
            <extracomment>Page ImgFrBgWPSPIN; 110 px wide</extracomment>
            <translation>アダプター PIN</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Open your router's settings page in a web browser and go to its WPS section.</source>
            <extracomment>Page ImgFrBgWPSPIN; 336 px wide</extracomment>
            <translation>Web ブラウザーでルーターの設定ページを開き、WPS の項目に移動します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Choose the PIN method and enter the PIN shown above.</source>
            <extracomment>Page ImgFrBgWPSPIN; 336 px wide</extracomment>
            <translation>PIN 方式を選び、上に表示された PIN を入力します。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Start WPS on the router, then click Next here within two minutes.</source>
            <extracomment>Page ImgFrBgWPSPIN; 336 px wide</extracomment>
            <translation>ルーターで WPS を開始し、2分以内にここで［次へ］をクリックします。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Enter the adapter's PIN in your router</source>
            <extracomment>Page ImgFrBgWPSPIN; 670 px wide</extracomment>
            <translation>ルーターにアダプターの PIN を入力してください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter is getting the settings from your router. Then it saves them and restarts, which can take up to two minutes. Please leave the adapter switched on.</source>
            <extracomment>Page ImgFrBgWPSProgress; 670 px wide</extracomment>
            <translation>アダプターがルーターから設定を受け取っています。その後、設定を保存して再起動します（最大2分）。アダプターの電源は切らないでください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Progress</source>
            <extracomment>Page ImgFrBgWPSProgress; 238 px wide</extracomment>
            <translation>進行状況</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The wizard goes on by itself when it is done.</source>
            <extracomment>Page ImgFrBgWPSProgress; 330 px wide</extracomment>
            <translation>完了すると、ウィザードは自動的に次へ進みます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Connecting with WPS</source>
            <extracomment>Page ImgFrBgWPSProgress; 670 px wide</extracomment>
            <translation>WPS で接続しています</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Welcome</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>ようこそ</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This wizard connects your dual-band gaming adapter to your wireless network, so your game console can go online without a long cable.</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>このウィザードでは、デュアルバンドゲーミングアダプターを無線ネットワークに接続します。長いケーブルを引き回さなくても、ゲーム機をインターネットに接続できます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>It takes about five minutes. Keep the name and password of your wireless network at hand.</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>所要時間は約5分です。無線ネットワークの名前とパスワードを手元にご用意ください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The User Guide explains every step in more detail.</source>
            <extracomment>Page ImgFrBgWelcome; 240 px wide</extracomment>
            <translation>ユーザーガイドでは、各手順を詳しく説明しています。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Dual-band routers send on 2.4 GHz and on 5 GHz. Pick the band of your network.</source>
            <extracomment>Page ImgFrBgWlMode; 670 px wide</extracomment>
            <translation>デュアルバンドルーターは 2.4 GHz と 5 GHz の両方で電波を送信します。お使いのネットワークの帯域を選んでください。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>The adapter uses whichever band it finds.</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>アダプターが見つけた方の帯域を使います。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>2.4 GHz or 5 GHz</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>2.4 GHz または 5 GHz</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Fast and less crowded; shorter range.</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>高速で混雑が少なめですが、電波の届く範囲は狭めです。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Longer range; works with every router.</source>
            <extracomment>Page ImgFrBgWlMode; 420 px wide</extracomment>
            <translation>電波の届く範囲が広く、どのルーターでも使えます。</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Which band does your network use?</source>
            <extracomment>Page ImgFrBgWlMode; 670 px wide</extracomment>
            <translation>ネットワークの帯域は？</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Please wait a moment</source>
            <extracomment>Progress title ImgProgTitle1 and 1 more; 178 px wide</extracomment>
            <translation>しばらくお待ちください</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Searching for adapters</source>
            <extracomment>Progress title ImgProgAPTitle1; 191 px wide</extracomment>
            <translation>アダプターを検索しています</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>This can take a minute</source>
            <extracomment>Progress title ImgProgAPTitle2; 191 px wide</extracomment>
            <translation>1分ほどかかる場合があります</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Saving the access point</source>
            <extracomment>Progress title ImgProgAPTitle2; 191 px wide</extracomment>
            <translation>アクセスポイントを保存中</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Signing in to the adapter</source>
            <extracomment>Progress title ImgProgTitle1; 178 px wide</extracomment>
            <translation>アダプターにログイン中</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Keep the adapter switched on</source>
            <extracomment>Progress title ImgProgTitle2; 178 px wide</extracomment>
            <translation>アダプターの電源はオンのまま</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Setting up the adapter</source>
            <extracomment>Progress title ImgProgTitle2; 178 px wide</extracomment>
            <translation>アダプターを設定しています</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Not connected</source>
            <extracomment>Page ImgFrBgLinkStatusFail1 and 3 more; 300 px wide</extracomment>
            <translation>未接続</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>Power</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 80 px wide</extracomment>
            <translation>電源</translation>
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
            <translation>無線</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>on</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 120 px wide</extracomment>
            <translation>点灯</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>may flash</source>
            <extracomment>Page ImgFrBgInstruction3 and 1 more; 120 px wide</extracomment>
            <translation>点滅あり</translation>
        </message>
        <message>
            <location filename="../pictures.json"/>
            <source>WPS button</source>
            <extracomment>Page ImgFrBgSPWPS and 1 more; 120 px wide</extracomment>
            <translation>WPS ボタン</translation>
        </message>
    </context>
</TS>
